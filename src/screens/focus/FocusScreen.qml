pragma ComponentBehavior: Bound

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
        endEarlyDialog.seconds = sessionView.elapsedSeconds
        endEarlyDialog.open()
    }

    objectName: "focusScreen"
    background: Rectangle { color: Theme.pageBackground }

    header: PageHeader {
        title: sessionView.isRunning ? qsTr("专注中...") : qsTr("专注模式")
        onBack: page.back()
    }

    Component.onCompleted: {
        ReadingOrder.arrange(page)
        sessionView.openSession()
    }

    FocusPage {
        id: sessionView

        store: TodoProvider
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
            spacing: Theme.spacing

            Label {
                objectName: "todoTitle"
                textFormat: Text.PlainText
                text: sessionView.todoTitle
                color: Theme.textPrimary
                font.pixelSize: Theme.fontSizeDisplaySmall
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
                        id: tagChip

                        required property string modelData

                        width: tagText.implicitWidth + 16
                        height: 24
                        radius: Theme.radius
                        color: Theme.greyChip

                        Text {
                            id: tagText

                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: tagChip.modelData
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontSizeSmall
                        }
                    }
                }
            }

            Label {
                objectName: "accumulatedLabel"
                textFormat: Text.PlainText
                text: sessionView.accumulatedText
                color: Theme.textSecondary
                Layout.alignment: Qt.AlignHCenter
            }

            RowLayout {
                visible: !sessionView.isActive
                spacing: Theme.spacingTiny
                Layout.alignment: Qt.AlignHCenter

                IconButton {
                    objectName: "minusFiveButton"
                    iconName: "minus-circle-outline"
                    tip: "-5"
                    onClicked: sessionView.updateCustomMinutes(sessionView.minutes - 5)
                }

                IconButton {
                    objectName: "minusOneButton"
                    iconName: "minus"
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
                        radius: Theme.radiusSmall
                        color: "transparent"
                        border.color: Theme.border
                        border.width: 1
                    }

                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: minutesFrame.text
                        color: Theme.textPrimary
                        font.pixelSize: Theme.fontSizeHeading
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                IconButton {
                    objectName: "plusOneButton"
                    iconName: "plus"
                    tip: "+1"
                    onClicked: sessionView.updateCustomMinutes(sessionView.minutes + 1)
                }

                IconButton {
                    objectName: "plusFiveButton"
                    iconName: "plus-circle-outline"
                    tip: "+5"
                    onClicked: sessionView.updateCustomMinutes(sessionView.minutes + 5)
                }
            }

            Flow {
                visible: !sessionView.isActive
                spacing: Theme.spacingSmall
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: content.width
                Layout.preferredWidth: Math.min(implicitWidth, content.width)

                Repeater {
                    model: sessionView.presets

                    SelectableChip {
                        required property int modelData

                        objectName: "preset_" + modelData
                        text: sessionView.presetChipText(modelData)
                        selected: modelData === sessionView.minutes
                        showsCheck: false
                        selectedColor: Qt.alpha(sessionView.todoColor, 0.3)
                        selectedTextColor: Theme.textPrimary
                        onClicked: {
                            if (!selected)
                                sessionView.updateCustomMinutes(modelData)
                        }
                    }
                }
            }

            ProgressRing {
                objectName: "progressRing"
                progress: sessionView.ringProgress
                color: sessionView.todoColor
                trackColor: Theme.ringTrack
                Accessible.name: sessionView.remainingText
                Layout.alignment: Qt.AlignHCenter

                Column {
                    anchors.centerIn: parent
                    spacing: Theme.spacingTiny

                    Label {
                        objectName: "remainingLabel"
                        textFormat: Text.PlainText
                        text: sessionView.remainingText
                        color: Theme.textPrimary
                        font.pixelSize: Theme.fontSizeTimer
                        font.bold: true
                        anchors.horizontalCenter: parent.horizontalCenter
                    }

                    Label {
                        objectName: "elapsedLabel"
                        visible: sessionView.isActive
                        textFormat: Text.PlainText
                        text: sessionView.elapsedText
                        color: Theme.textSecondary
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                }
            }

            RowLayout {
                spacing: Theme.spacing
                Layout.alignment: Qt.AlignHCenter

                Button {
                    id: mainButton

                    objectName: "mainButton"
                    text: sessionView.isRunning ? qsTr("暂停")
                        : sessionView.isActive ? qsTr("继续") : qsTr("开始")
                    highlighted: true
                    Material.accent: sessionView.isRunning ? Theme.focusAccent : Theme.focusIdle
                    Accessible.name: text
                    Layout.preferredWidth: 120
                    onClicked: sessionView.pressMainButton()

                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: mainButton.text
                        color: "white"
                        font: mainButton.font
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                Button {
                    objectName: "resetButton"
                    text: qsTr("重置")
                    flat: true
                    Accessible.name: text
                    Layout.preferredWidth: 120
                    onClicked: sessionView.reset()

                    background: Rectangle {
                        implicitHeight: 40
                        radius: Theme.radiusMini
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
                text: qsTr("提前结束")
                Material.foreground: Theme.danger
                Accessible.name: text
                Layout.alignment: Qt.AlignHCenter
                onClicked: page.openEndEarlyDialog()

                contentItem: Row {
                    spacing: Theme.spacingTiny

                    Icon {
                        name: "stop-circle"
                        size: 20
                        color: Theme.danger
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Text {
                        textFormat: Text.PlainText
                        text: qsTr("提前结束")
                        color: Theme.danger
                        font.pixelSize: Theme.fontSizeMedium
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
        title: qsTr("设置专注时长")
        Material.background: Theme.surface

        onAboutToShow: customMinutesField.text = sessionView.customMinutesText()
        onOpened: {
            customMinutesField.forceActiveFocus()
            customMinutesField.selectAll()
        }
        onAccepted: sessionView.applyCustomMinutes(customMinutesField.text)

        RowLayout {
            spacing: Theme.spacingSmall

            TextField {
                id: customMinutesField

                objectName: "customMinutesField"
                placeholderText: qsTr("分钟")
                inputMethodHints: Qt.ImhDigitsOnly
                selectByMouse: true
                Accessible.name: qsTr("分钟")
                Layout.preferredWidth: 160
                onAccepted: customMinutesDialog.accept()
            }

            Label {
                textFormat: Text.PlainText
                text: qsTr("分钟")
                color: Theme.textSecondary
            }
        }

        footer: DialogButtonBox {
            Material.background: "transparent"

            Button {
                objectName: "customMinutesCancelButton"
                text: qsTr("取消")
                flat: true
                Accessible.name: text
                onClicked: customMinutesDialog.reject()
            }

            Button {
                objectName: "customMinutesOkButton"
                text: qsTr("确定")
                flat: true
                Accessible.name: text
                onClicked: customMinutesDialog.accept()
            }
        }
    }

    Dialog {
        id: endEarlyDialog

        // The seconds counted when the dialog opened; the countdown keeps running meanwhile.
        property int seconds

        objectName: "endEarlyDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 360)
        modal: true
        title: qsTr("提前结束")
        Material.background: Theme.surface

        contentItem: ColumnLayout {
            spacing: Theme.spacingSmall

            Label {
                objectName: "endEarlyElapsedLine"
                textFormat: Text.PlainText
                text: sessionView.earlyEndElapsedLine(endEarlyDialog.seconds)
                color: Theme.textPrimary
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            Label {
                textFormat: Text.PlainText
                text: qsTr("确定要提前结束吗？此时间将被记录到累计专注时间中。")
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        footer: DialogButtonBox {
            Material.background: "transparent"

            Button {
                objectName: "continueFocusButton"
                text: qsTr("继续专注")
                flat: true
                Accessible.name: text
                onClicked: endEarlyDialog.close()
            }

            Button {
                objectName: "endAndSaveButton"
                text: qsTr("结束并保存")
                flat: true
                Material.foreground: Theme.danger
                Accessible.name: text
                onClicked: {
                    const saved = sessionView.earlyEndSavedMessage(endEarlyDialog.seconds)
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
            spacing: Theme.spacingSmall

            Item {
                width: 16
            }

            Icon {
                name: "party-popper"
                color: Theme.celebration
                Layout.topMargin: 20
            }

            Label {
                objectName: "finishedTitle"
                textFormat: Text.PlainText
                text: qsTr("恭喜!")
                color: Theme.textPrimary
                font.pixelSize: Theme.fontSizeHeadline
                font.weight: Font.Medium
                Layout.topMargin: 20
                Layout.fillWidth: true
            }
        }

        contentItem: Label {
            objectName: "finishedText"
            textFormat: Text.PlainText
            text: sessionView.finishedText
            color: Theme.textBody
            wrapMode: Text.Wrap
        }

        footer: DialogButtonBox {
            Material.background: "transparent"

            Button {
                objectName: "backToListButton"
                text: qsTr("返回列表")
                flat: true
                Accessible.name: text
                onClicked: {
                    finishedDialog.close()
                    page.back()
                }
            }

            Button {
                objectName: "focusAgainButton"
                text: qsTr("继续专注")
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
