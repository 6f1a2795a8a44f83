import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// One to-do of the selected day. Everything it shows comes from the day's list model; every
// change goes through the store, and its dialogs are made only when opened.
Item {
    id: card

    required property string todoId
    required property string title
    required property string notes
    required property color color
    required property bool done
    required property var tagChips
    required property color tagBackground
    required property color stripEnd
    required property color cardBackground
    required property color cardBorder
    required property int cardBorderWidth
    required property color cardShadow
    required property color titleColor
    required property bool focusing
    required property bool showsFocusBanner
    required property string focusButtonTooltip
    required property color focusButtonColor
    required property bool showsReminderButton
    required property bool hasReminder
    required property color reminderButtonColor
    required property bool showsReminderLine
    required property string countdownText
    required property color countdownColor

    readonly property int radius: 12

    signal openPage(string name, var properties)

    function openFocusScreen() {
        openPage("focus", { "todoId": todoId })
    }

    function handleFocusButtonPress() {
        if (TodoCardActions.focusNeedsSwitchDialog(todoId))
            showFocusSwitchDialog()
        else
            openFocusScreen()
    }

    // The card's dialogs and menu are compiled the first time one is opened, not while the
    // home page starts; each is destroyed when it closes.
    function openFromFile(file, properties) {
        const popup = Qt.createComponent(file).createObject(card, properties)
        popup.closed.connect(popup.destroy)
        return popup
    }

    function showFocusSwitchDialog() {
        const texts = TodoCardTexts.focusSwitchDialog(todoId)
        const dialog = openFromFile("../../widgets/ConfirmDialog.qml", {
            "objectName": "focusSwitchDialog",
            "title": texts.title,
            "lines": [texts.currentTaskLine, texts.elapsedLine, texts.explanation],
            "cancelText": texts.cancelText,
            "confirmText": texts.confirmText,
            "confirmColor": texts.confirmColor
        })
        dialog.confirmed.connect(() => {
            TodoProvider.endFocusEarly()
            card.openFocusScreen()
        })
        dialog.open()
    }

    function showReminderDialog() {
        const sheet = openFromFile("ReminderSheet.qml", {
            "offersClear": TodoCardActions.offersClearReminder(todoId)
        })
        sheet.pickTimeChosen.connect(card.pickReminderTime)
        sheet.presetChosen.connect((minutes) => TodoCardActions.setReminderFromNow(card.todoId, minutes))
        sheet.clearChosen.connect(() => TodoCardActions.clearReminder(card.todoId))
        sheet.open()
    }

    function pickReminderTime() {
        const start = TodoCardActions.reminderPickerStart(todoId)
        const picker = openFromFile("../../widgets/TimeOfDayPickerDialog.qml",
                                    { "hour": start.hour, "minute": start.minute })
        picker.accepted.connect(() => TodoCardActions.setReminderTime(card.todoId, picker.hour,
                                                                      picker.minute))
        picker.open()
    }

    function showMoreMenu() {
        const menu = openFromFile("TodoCardMenu.qml", {})
        menu.editChosen.connect(() => card.openPage("todoForm", { "todoId": card.todoId }))
        menu.deleteChosen.connect(card.showDeleteConfirmDialog)
        menu.popup(moreButton, moreButton.width - menu.width, moreButton.height)
    }

    function showDeleteConfirmDialog() {
        const dialog = openFromFile("../../widgets/ConfirmDialog.qml", {
            "objectName": "deleteConfirmDialog",
            "title": TodoCardTexts.deleteConfirmTitle,
            "lines": [TodoCardTexts.deleteConfirmText(title)],
            "cancelText": TodoCardTexts.cancelText,
            "confirmText": TodoCardTexts.deleteMenuText,
            "confirmColor": TodoCardTexts.deleteColor
        })
        dialog.confirmed.connect(() => TodoProvider.deleteTodo(card.todoId))
        dialog.open()
    }

    objectName: "todoCard_" + todoId
    implicitHeight: face.implicitHeight
    Accessible.role: Accessible.ListItem
    Accessible.name: title

    Rectangle {
        anchors.fill: face
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: card.radius
        color: card.cardShadow
    }

    Rectangle {
        id: face

        width: parent.width
        implicitHeight: content.implicitHeight + 2 * card.cardBorderWidth
        radius: card.radius
        color: card.cardBackground

        ColumnLayout {
            id: content

            x: card.cardBorderWidth
            y: card.cardBorderWidth
            width: parent.width - 2 * card.cardBorderWidth
            spacing: 0

            Loader {
                objectName: "focusBannerLoader"
                active: card.showsFocusBanner
                visible: active
                Layout.fillWidth: true

                sourceComponent: FocusBannerWidget {
                    cornerRadius: card.radius - card.cardBorderWidth
                }
            }

            // The top of a rounded bar clipped to a few pixels, so the strip follows the
            // card's rounded corners when it is the card's top edge.
            Item {
                implicitHeight: 4
                clip: true
                Layout.fillWidth: true

                Rectangle {
                    width: parent.width
                    height: card.showsFocusBanner ? parent.height : 2 * card.radius
                    radius: card.showsFocusBanner ? 0 : card.radius - card.cardBorderWidth
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0.0; color: card.color }
                        GradientStop { position: 1.0; color: card.stripEnd }
                    }
                }
            }

            RowLayout {
                spacing: 4
                Layout.fillWidth: true
                Layout.leftMargin: 4
                Layout.rightMargin: 4
                Layout.topMargin: 4
                Layout.bottomMargin: card.tagChips.length > 0 ? 0 : 6

                TodoCheckBox {
                    id: checkBox

                    objectName: "todoCheckBox"
                    checked: card.done
                    tint: card.color
                    Layout.alignment: Qt.AlignTop
                    Accessible.name: card.title
                    onClicked: {
                        TodoCardActions.toggleForSelectedDay(card.todoId)
                        checked = Qt.binding(() => card.done)
                    }
                }

                ColumnLayout {
                    spacing: 2
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    Layout.alignment: Qt.AlignTop

                    Label {
                        objectName: "todoTitle"
                        text: card.title
                        color: card.titleColor
                        font.pixelSize: 15
                        font.weight: Font.Medium
                        font.strikeout: card.done
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }

                    Label {
                        objectName: "todoNotes"
                        visible: card.notes.length > 0
                        text: card.notes
                        color: Theme.textSecondary
                        font.pixelSize: 13
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }

                    RowLayout {
                        visible: card.countdownText.length > 0
                        spacing: 4

                        Icon {
                            name: "event"
                            size: 14
                            color: card.countdownColor
                        }

                        Label {
                            objectName: "deadlineCountdown"
                            text: card.countdownText
                            color: card.countdownColor
                            font.pixelSize: 12
                            font.bold: true
                        }
                    }

                    Loader {
                        objectName: "reminderLineLoader"
                        active: card.showsReminderLine
                        visible: active
                        Layout.fillWidth: true

                        sourceComponent: ReminderCountdownWidget {
                            todoId: card.todoId
                        }
                    }
                }

                IconButton {
                    objectName: "reminderButton"
                    visible: card.showsReminderButton
                    iconName: card.hasReminder ? "alarm_on" : "alarm_add"
                    iconColor: card.reminderButtonColor
                    tip: TodoCardTexts.reminderButtonTooltip
                    Layout.alignment: Qt.AlignTop
                    onClicked: card.showReminderDialog()
                }

                IconButton {
                    objectName: "focusButton"
                    iconName: "timer"
                    iconColor: card.focusButtonColor
                    tip: card.focusButtonTooltip
                    Layout.alignment: Qt.AlignTop
                    onClicked: card.handleFocusButtonPress()
                }

                IconButton {
                    id: moreButton

                    objectName: "moreButton"
                    iconName: "more_vert"
                    iconColor: TodoCardTexts.idleIconColor
                    Accessible.name: "更多"
                    Layout.alignment: Qt.AlignTop
                    onClicked: card.showMoreMenu()
                }
            }

            Flow {
                visible: card.tagChips.length > 0
                spacing: 6
                Layout.fillWidth: true
                Layout.leftMargin: 52
                Layout.rightMargin: 12
                Layout.bottomMargin: 12

                Repeater {
                    model: card.tagChips

                    delegate: Label {
                        required property string modelData

                        text: modelData
                        color: card.color
                        font.pixelSize: 11
                        leftPadding: 8
                        rightPadding: 8
                        topPadding: 2
                        bottomPadding: 2
                        background: Rectangle {
                            radius: 6
                            color: card.tagBackground
                        }
                    }
                }
            }
        }

        // Drawn last so the outline lies over the banner and the strip.
        Rectangle {
            anchors.fill: parent
            radius: card.radius
            color: "transparent"
            border.color: card.cardBorder
            border.width: card.cardBorderWidth
        }
    }
}
