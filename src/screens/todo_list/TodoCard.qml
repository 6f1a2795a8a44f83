pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Templates as T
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
    required property bool focusing
    required property bool showsFocusBanner
    required property bool showsReminderButton
    required property bool hasReminder
    required property bool showsReminderLine
    required property string countdownText
    required property int countdownState
    required property TodoCardActions actions

    readonly property int radius: 12
    readonly property int borderWidth: focusing ? 2 : 1
    readonly property color countdownColor: countdownState === DeadlineCountdown.Later
                                            ? Theme.deadlineLater
                                            : countdownState === DeadlineCountdown.DueTomorrow
                                              ? Theme.deadlineTomorrow
                                              : Theme.deadlineDue

    signal openPage(string name, var properties)
    // The list's page deletes it, so that the deletion can be undone.
    signal deleteRequested(string todoId)

    function openFocusScreen() {
        openPage("focus", { "todoId": todoId })
    }

    function handleFocusButtonPress() {
        if (actions.focusNeedsSwitchDialog(todoId))
            showFocusSwitchDialog()
        else
            openFocusScreen()
    }

    // The card's dialogs and menu are compiled the first time one is opened, not while the
    // home page starts; each is destroyed when it closes.
    function openFromFile(file, properties) {
        const popup = Qt.createComponent(file).createObject(card, properties) as T.Popup
        popup.closed.connect(popup.destroy)
        return popup
    }

    function showFocusSwitchDialog() {
        const sessionLines = actions.focusSwitchLines(todoId)
        const dialog = openFromFile("../../widgets/ConfirmDialog.qml", {
            "objectName": "focusSwitchDialog",
            "title": qsTr("切换专注任务"),
            "lines": [sessionLines[0], sessionLines[1], qsTr("切换任务将保存当前专注时间并开始新任务的专注。")],
            "cancelText": qsTr("取消"),
            "confirmText": qsTr("切换"),
            "confirmColor": Theme.focusAccent
        })
        dialog.confirmed.connect(() => {
            TodoProvider.endFocusEarly()
            card.openFocusScreen()
        })
        dialog.open()
    }

    function showReminderDialog() {
        const sheet = openFromFile("ReminderSheet.qml", {
            "offersClear": hasReminder
        })
        sheet.pickTimeChosen.connect(card.pickReminderTime)
        sheet.presetChosen.connect((minutes) => card.actions.setReminderFromNow(card.todoId, minutes))
        sheet.clearChosen.connect(() => card.actions.clearReminder(card.todoId))
        sheet.open()
    }

    function pickReminderTime() {
        const start = actions.reminderPickerStart(todoId)
        const picker = openFromFile("../../widgets/TimeOfDayPickerDialog.qml",
                                    { "hour": start.getHours(), "minute": start.getMinutes() })
        picker.accepted.connect(() => card.actions.setReminderTime(card.todoId, picker.hour,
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
            "title": qsTr("确认删除"),
            "lines": [qsTr("确定要删除 \"%1\" 吗？").arg(title)],
            "cancelText": qsTr("取消"),
            "confirmText": qsTr("删除"),
            "confirmColor": Theme.deleteAction
        })
        dialog.confirmed.connect(() => card.deleteRequested(card.todoId))
        dialog.open()
    }

    objectName: "todoCard_" + todoId
    implicitHeight: face.implicitHeight
    Accessible.role: Accessible.ListItem
    Accessible.name: done ? qsTr("%1，已完成").arg(title) : title

    Rectangle {
        anchors.fill: face
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: card.radius
        color: card.focusing ? Qt.alpha(Theme.focusAccent, 0.1) : Qt.rgba(0, 0, 0, 0.03)
    }

    Rectangle {
        id: face

        width: parent.width
        implicitHeight: content.implicitHeight + 2 * card.borderWidth
        radius: card.radius
        color: card.focusing ? Qt.alpha(Theme.focusAccent, 0.05) : Theme.surface

        ColumnLayout {
            id: content

            x: card.borderWidth
            y: card.borderWidth
            width: parent.width - 2 * card.borderWidth
            spacing: 0

            // Made only while shown. A repeater of at most one rather than a Loader: Qt 6.4's
            // Loader refuses the bound components of this file.
            Repeater {
                model: card.showsFocusBanner ? 1 : 0

                delegate: FocusBannerWidget {
                    cornerRadius: card.radius - card.borderWidth
                    Layout.fillWidth: true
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
                    radius: card.showsFocusBanner ? 0 : card.radius - card.borderWidth
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0.0; color: card.color }
                        GradientStop { position: 1.0; color: Qt.alpha(card.color, 0.6) }
                    }
                }
            }

            RowLayout {
                spacing: Theme.spacingTiny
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
                        card.actions.toggleForSelectedDay(card.todoId)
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
                        textFormat: Text.PlainText
                        text: card.title
                        color: card.done ? Theme.textHint : Theme.textPrimary
                        font.pixelSize: Theme.fontSizeLarge
                        font.weight: Font.Medium
                        font.strikeout: card.done
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }

                    Label {
                        objectName: "todoNotes"
                        visible: card.notes.length > 0
                        textFormat: Text.PlainText
                        text: card.notes
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontSizeBody
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }

                    RowLayout {
                        visible: card.countdownText.length > 0
                        spacing: Theme.spacingTiny

                        Icon {
                            name: "calendar"
                            size: 14
                            color: card.countdownColor
                        }

                        Label {
                            objectName: "deadlineCountdown"
                            textFormat: Text.PlainText
                            text: card.countdownText
                            color: card.countdownColor
                            font.pixelSize: Theme.fontSizeSmall
                            font.bold: true
                        }
                    }

                    Repeater {
                        model: card.showsReminderLine ? 1 : 0

                        delegate: ReminderCountdownWidget {
                            todoId: card.todoId
                            Layout.fillWidth: true
                        }
                    }
                }

                IconButton {
                    objectName: "reminderButton"
                    visible: card.showsReminderButton
                    iconName: card.hasReminder ? "alarm-check" : "alarm-plus"
                    iconColor: card.hasReminder ? Theme.reminderSet : Theme.textHint
                    tip: qsTr("设置提醒")
                    Layout.alignment: Qt.AlignTop
                    onClicked: card.showReminderDialog()
                }

                IconButton {
                    objectName: "focusButton"
                    iconName: card.focusing ? "timer" : "timer-outline"
                    iconColor: card.focusing ? Theme.focusAccent : Theme.textHint
                    tip: card.focusing ? qsTr("返回专注") : qsTr("专注模式")
                    Layout.alignment: Qt.AlignTop
                    onClicked: card.handleFocusButtonPress()
                }

                IconButton {
                    id: moreButton

                    objectName: "moreButton"
                    iconName: "dots-vertical"
                    iconColor: Theme.textHint
                    Accessible.name: qsTr("更多")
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

                        textFormat: Text.PlainText
                        text: modelData
                        color: card.color
                        font.pixelSize: Theme.fontSizeCaption
                        leftPadding: 8
                        rightPadding: 8
                        topPadding: 2
                        bottomPadding: 2
                        background: Rectangle {
                            radius: Theme.radiusTiny
                            color: Qt.alpha(card.color, 0.1)
                        }
                    }
                }
            }
        }

        // Drawn last so the outline lies over the banner and the strip.
        Rectangle {
            objectName: "cardOutline"
            anchors.fill: parent
            radius: card.radius
            color: "transparent"
            border.color: card.focusing ? Qt.alpha(Theme.focusAccent, 0.5) : Theme.border
            border.width: card.borderWidth
        }
    }
}
