import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// A focus session on one to-do. The countdown belongs to the store, so it goes on when this
// page closes and shows again when the page is reopened for the same to-do.
Page {
    id: page

    property string todoId

    signal back

    function openEndEarlyDialog() {
        endEarlyDialog.texts = sessionView.earlyEndDialog()
        endEarlyDialog.open()
    }

    objectName: "focusScreen"
    background: Rectangle { color: Theme.pageBackground }

    header: PageHeader {
        title: sessionView.pageTitle
        onBack: page.back()
    }

    Component.onCompleted: sessionView.openSession()

    FocusPage {
        id: sessionView

        todoId: page.todoId
        // A page that is on its way out of the stack no longer counts as on display.
        onFocusCompleted: {
            if (page.visible && page.StackView.status !== StackView.Deactivating)
                finishedDialog.open()
        }
    }

    Flickable {
        id: flickable

        anchors.fill: parent
        contentHeight: content.implicitHeight + 2 * Theme.spacing
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content

            x: Theme.spacing
            y: Theme.spacing
            width: flickable.width - 2 * Theme.spacing
            spacing: 16

            Label {
                objectName: "todoTitle"
                text: sessionView.todoTitle
                color: Theme.textPrimary
                font.pixelSize: 24
                font.bold: true
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }

            Flow {
                visible: sessionView.tags.length > 0
                spacing: 6
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: content.width
                Layout.preferredWidth: Math.min(implicitWidth, content.width)

                Repeater {
                    model: sessionView.tags

                    Rectangle {
                        required property string modelData

                        width: tagText.implicitWidth + 16
                        height: 24
                        radius: 12
                        color: "#EEEEEE"

                        Text {
                            id: tagText

                            anchors.centerIn: parent
                            text: parent.modelData
                            color: Theme.textSecondary
                            font.pixelSize: 12
                        }
                    }
                }
            }

            Label {
                objectName: "accumulatedLabel"
                text: sessionView.accumulatedText
                color: Theme.textSecondary
                Layout.alignment: Qt.AlignHCenter
            }

            RowLayout {
                visible: !sessionView.isActive
                spacing: 4
                Layout.alignment: Qt.AlignHCenter

                IconButton {
                    objectName: "minusFiveButton"
                    iconName: "remove_circle_outline"
                    tip: "-5"
                    onClicked: sessionView.updateCustomMinutes(sessionView.minutes - 5)
                }

                IconButton {
                    objectName: "minusOneButton"
                    iconName: "remove"
                    tip: "-1"
                    onClicked: sessionView.updateCustomMinutes(sessionView.minutes - 1)
                }

                AbstractButton {
                    id: minutesFrame

                    objectName: "minutesFrame"
                    text: sessionView.minutesFrameText
                    implicitWidth: contentItem.implicitWidth + 32
                    implicitHeight: 40
                    Accessible.name: text
                    onClicked: customMinutesDialog.open()

                    background: Rectangle {
                        radius: 8
                        color: "transparent"
                        border.color: Theme.border
                        border.width: 1
                    }

                    contentItem: Text {
                        text: minutesFrame.text
                        color: Theme.textPrimary
                        font.pixelSize: 18
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                IconButton {
                    objectName: "plusOneButton"
                    iconName: "add"
                    tip: "+1"
                    onClicked: sessionView.updateCustomMinutes(sessionView.minutes + 1)
                }

                IconButton {
                    objectName: "plusFiveButton"
                    iconName: "add_circle_outline"
                    tip: "+5"
                    onClicked: sessionView.updateCustomMinutes(sessionView.minutes + 5)
                }
            }

            Flow {
                visible: !sessionView.isActive
                spacing: 8
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: content.width
                Layout.preferredWidth: Math.min(implicitWidth, content.width)

                Repeater {
                    model: sessionView.presets

                    SelectableChip {
                        required property var modelData

                        objectName: "preset_" + modelData.minutes
                        text: modelData.text
                        selected: modelData.minutes === sessionView.minutes
                        showsCheck: false
                        selectedColor: sessionView.presetSelectedColor
                        selectedTextColor: Theme.textPrimary
                        onClicked: {
                            if (!selected)
                                sessionView.updateCustomMinutes(modelData.minutes)
                        }
                    }
                }
            }

            ProgressRing {
                objectName: "progressRing"
                progress: sessionView.ringProgress
                color: sessionView.todoColor
                trackColor: sessionView.ringTrackColor
                Accessible.name: sessionView.remainingText
                Layout.alignment: Qt.AlignHCenter

                Column {
                    anchors.centerIn: parent
                    spacing: 4

                    Label {
                        objectName: "remainingLabel"
                        text: sessionView.remainingText
                        color: Theme.textPrimary
                        font.pixelSize: 48
                        font.bold: true
                        anchors.horizontalCenter: parent.horizontalCenter
                    }

                    Label {
                        objectName: "elapsedLabel"
                        visible: sessionView.isActive
                        text: sessionView.elapsedText
                        color: Theme.textSecondary
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                }
            }

            RowLayout {
                spacing: 16
                Layout.alignment: Qt.AlignHCenter

                Button {
                    id: mainButton

                    objectName: "mainButton"
                    text: sessionView.mainButtonText
                    highlighted: true
                    Material.accent: sessionView.mainButtonColor
                    Accessible.name: text
                    Layout.preferredWidth: 120
                    onClicked: sessionView.pressMainButton()

                    contentItem: Text {
                        text: mainButton.text
                        color: "white"
                        font: mainButton.font
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                Button {
                    objectName: "resetButton"
                    text: sessionView.resetText
                    flat: true
                    Accessible.name: text
                    Layout.preferredWidth: 120
                    onClicked: sessionView.reset()

                    background: Rectangle {
                        implicitHeight: 40
                        radius: 4
                        color: "transparent"
                        border.color: Theme.border
                        border.width: 1
                    }
                }
            }

            Button {
                objectName: "endEarlyButton"
                visible: sessionView.isActive
                flat: true
                text: sessionView.endEarlyText
                Material.foreground: sessionView.endEarlyColor
                Accessible.name: text
                Layout.alignment: Qt.AlignHCenter
                onClicked: page.openEndEarlyDialog()

                contentItem: Row {
                    spacing: 4

                    Icon {
                        name: "stop_circle"
                        size: 20
                        color: sessionView.endEarlyColor
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Text {
                        text: sessionView.endEarlyText
                        color: sessionView.endEarlyColor
                        font.pixelSize: 14
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
    }

    Dialog {
        id: customMinutesDialog

        objectName: "customMinutesDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: sessionView.customMinutesTitle
        Material.background: Theme.surface

        onAboutToShow: customMinutesField.text = sessionView.customMinutesText()
        onOpened: {
            customMinutesField.forceActiveFocus()
            customMinutesField.selectAll()
        }
        onAccepted: sessionView.applyCustomMinutes(customMinutesField.text)

        RowLayout {
            spacing: 8

            TextField {
                id: customMinutesField

                objectName: "customMinutesField"
                placeholderText: sessionView.customMinutesLabel
                inputMethodHints: Qt.ImhDigitsOnly
                selectByMouse: true
                Accessible.name: sessionView.customMinutesLabel
                Layout.preferredWidth: 160
                onAccepted: customMinutesDialog.accept()
            }

            Label {
                text: sessionView.customMinutesLabel
                color: Theme.textSecondary
            }
        }

        footer: DialogButtonBox {
            Material.background: "transparent"

            Button {
                objectName: "customMinutesCancelButton"
                text: "取消"
                flat: true
                Accessible.name: text
                onClicked: customMinutesDialog.reject()
            }

            Button {
                objectName: "customMinutesOkButton"
                text: "确定"
                flat: true
                Accessible.name: text
                onClicked: customMinutesDialog.accept()
            }
        }
    }

    Dialog {
        id: endEarlyDialog

        // The texts of the moment the dialog opened; the countdown keeps running meanwhile.
        property var texts: ({})

        objectName: "endEarlyDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 360)
        modal: true
        title: texts.title || ""
        Material.background: Theme.surface

        contentItem: ColumnLayout {
            spacing: 8

            Label {
                objectName: "endEarlyElapsedLine"
                text: endEarlyDialog.texts.elapsedLine || ""
                color: Theme.textPrimary
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            Label {
                text: endEarlyDialog.texts.warning || ""
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        footer: DialogButtonBox {
            Material.background: "transparent"

            Button {
                objectName: "continueFocusButton"
                text: endEarlyDialog.texts.continueText || ""
                flat: true
                Accessible.name: text
                onClicked: endEarlyDialog.close()
            }

            Button {
                objectName: "endAndSaveButton"
                text: endEarlyDialog.texts.confirmText || ""
                flat: true
                Material.foreground: endEarlyDialog.texts.confirmColor || Theme.textPrimary
                Accessible.name: text
                onClicked: {
                    const saved = endEarlyDialog.texts.savedMessage
                    endEarlyDialog.close()
                    sessionView.endEarly()
                    savedMessage.show(saved)
                }
            }
        }
    }

    Dialog {
        id: finishedDialog

        objectName: "finishedDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 360)
        modal: true
        closePolicy: Popup.NoAutoClose
        Material.background: Theme.surface

        header: RowLayout {
            spacing: 8

            Item {
                width: 16
            }

            Icon {
                name: "celebration"
                color: sessionView.finishedIconColor
                Layout.topMargin: 20
            }

            Label {
                text: sessionView.finishedTitle
                color: Theme.textPrimary
                font.pixelSize: 20
                font.weight: Font.Medium
                Layout.topMargin: 20
                Layout.fillWidth: true
            }
        }

        contentItem: Label {
            objectName: "finishedText"
            text: sessionView.finishedText
            color: Theme.textBody
            wrapMode: Text.Wrap
        }

        footer: DialogButtonBox {
            Material.background: "transparent"

            Button {
                objectName: "backToListButton"
                text: sessionView.finishedBackText
                flat: true
                Accessible.name: text
                onClicked: {
                    finishedDialog.close()
                    page.back()
                }
            }

            Button {
                objectName: "focusAgainButton"
                text: sessionView.finishedContinueText
                flat: true
                Accessible.name: text
                onClicked: {
                    finishedDialog.close()
                    sessionView.startAnotherSession()
                }
            }
        }
    }

    TransientMessage {
        id: savedMessage
    }
}
