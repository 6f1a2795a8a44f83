import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The column editor: the column's name and its colour from the palette or mixed by hand,
// with a preview. Nothing changes before "保存"; a blank name is refused with a message.
Dialog {
    id: dialog

    signal blankName

    function openFor(columnId) {
        editor.edit(columnId)
        nameField.text = editor.name
        dialog.open()
    }

    function save() {
        if (editor.save(nameField.text))
            dialog.close()
        else
            dialog.blankName()
    }

    objectName: "columnEditDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(500, parent.width - 32)
    height: Math.min(implicitHeight, parent.height - 32)
    modal: true
    padding: 20
    Material.background: Theme.surface
    onOpened: nameField.forceActiveFocus()

    ColumnEditor {
        id: editor

        store: KanbanProvider
    }

    header: RowLayout {
        spacing: 0

        Label {
            textFormat: Text.PlainText
            text: qsTr("编辑分组")
            color: Theme.textPrimary
            font.pixelSize: Theme.fontSizeHeading
            font.weight: Font.Medium
            Layout.leftMargin: 20
            Layout.topMargin: 16
            Layout.fillWidth: true
        }

        IconButton {
            objectName: "closeEditorButton"
            iconName: "close"
            Accessible.name: qsTr("关闭")
            Layout.rightMargin: 8
            Layout.topMargin: 8
            onClicked: dialog.close()
        }
    }

    contentHeight: form.implicitHeight

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: form

            width: parent.width
            spacing: Theme.spacingMedium

            Label {
                textFormat: Text.PlainText
                text: qsTr("分组名称")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSizeBody
            }

            LimitedTextField {
                id: nameField

                objectName: "columnNameField"
                placeholderText: qsTr("输入分组名称")
                selectByMouse: true
                Accessible.name: qsTr("分组名称")
                Layout.fillWidth: true
                onAccepted: dialog.save()
            }

            CutNotice {
                field: nameField
                Layout.fillWidth: true
            }

            RowLayout {
                Layout.fillWidth: true

                Label {
                    textFormat: Text.PlainText
                    text: qsTr("选择背景颜色")
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontSizeBody
                    Layout.fillWidth: true
                }

                Button {
                    objectName: "colorModeButton"
                    flat: true
                    text: editor.chooser.customMode ? qsTr("预设") : qsTr("自定义")
                    Accessible.name: text
                    onClicked: editor.chooser.toggleMode()

                    contentItem: Row {
                        spacing: 6

                        // As in the task and label dialogs: the lens to mix a colour, the
                        // palette to go back to the swatches.
                        Icon {
                            objectName: "colorModeIcon"
                            anchors.verticalCenter: parent.verticalCenter
                            name: editor.chooser.customMode ? "palette" : "eyedropper"
                            size: 18
                            color: Theme.primary
                        }

                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: editor.chooser.customMode ? qsTr("预设") : qsTr("自定义")
                            color: Theme.primary
                        }
                    }
                }
            }

            ColorChooser {
                chooser: editor.chooser
                Layout.fillWidth: true
            }

            Rectangle {
                objectName: "colorPreview"
                visible: editor.chooser.hasCurrentColor
                radius: Theme.radiusSmall
                color: editor.chooser.currentColor
                Layout.fillWidth: true
                Layout.preferredHeight: 44

                Label {
                    objectName: "previewText"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: qsTr("预览效果")
                    color: editor.chooser.currentTakesDarkText ? Theme.nearBlack
                                                               : Theme.kanbanOnDark
                    font.weight: Font.Medium
                }
            }
        }
    }

    footer: DialogButtonBox {
        Material.background: "transparent"

        Button {
            objectName: "cancelEditButton"
            text: qsTr("取消")
            flat: true
            Accessible.name: text
            onClicked: dialog.close()
        }

        Button {
            objectName: "saveColumnButton"
            text: qsTr("保存")
            flat: true
            Accessible.name: text
            onClicked: dialog.save()
        }
    }
}
