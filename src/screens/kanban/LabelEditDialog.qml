pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// Adds a label or edits one: its name and its colour from the label palette or mixed by
// hand. Nothing changes before "保存"; a blank name is refused with a message.
Dialog {
    id: dialog

    signal blankName

    function openFor(labelId) {
        editor.edit(labelId)
        nameField.text = editor.name
        dialog.open()
    }

    function save() {
        if (editor.save(nameField.text))
            dialog.close()
        else
            dialog.blankName()
    }

    objectName: "labelEditDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(460, parent.width - 32)
    height: Math.min(implicitHeight, parent.height - 32)
    modal: true
    padding: 20
    title: editor.isNew ? qsTr("添加标签") : qsTr("编辑标签")
    Material.background: Theme.surface
    onOpened: nameField.forceActiveFocus()

    LabelEditor {
        id: editor

        store: KanbanProvider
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
                text: qsTr("标签名称")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSizeBody
            }

            LimitedTextField {
                id: nameField

                objectName: "labelNameField"
                placeholderText: qsTr("输入标签名称")
                selectByMouse: true
                Accessible.name: qsTr("标签名称")
                Layout.fillWidth: true
                onAccepted: dialog.save()
            }

            CutNotice {
                field: nameField
                Layout.fillWidth: true
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 4

                Label {
                    textFormat: Text.PlainText
                    text: qsTr("选择颜色")
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontSizeBody
                    Layout.fillWidth: true
                }

                Button {
                    objectName: "labelColorModeButton"
                    flat: true
                    text: editor.chooser.customMode ? qsTr("预设") : qsTr("自定义")
                    Accessible.name: text
                    onClicked: editor.chooser.toggleMode()

                    contentItem: Row {
                        spacing: 6

                        Icon {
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

            KanbanSwatchGrid {
                id: labelSwatches

                objectName: "labelSwatches"
                visible: !editor.chooser.customMode
                model: editor.chooser
                swatchSize: 36
                markedBorderWidth: 3
                markedBorderColor: Theme.textOnSurface
                whiteCheck: true
                Layout.fillWidth: true
                delegate: KanbanSwatch {
                    grid: labelSwatches
                    onChosen: (index) => editor.chooser.pick(index)
                }
            }

            ColumnLayout {
                visible: editor.chooser.customMode
                spacing: Theme.spacingTiny
                Layout.fillWidth: true

                Rectangle {
                    objectName: "labelHexBar"
                    radius: Theme.radiusSmall
                    color: editor.chooser.currentColor
                    border.width: 1
                    border.color: Theme.kanbanSwatchBorder
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40

                    Label {
                        objectName: "labelHexText"
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: editor.chooser.hexText
                        color: editor.chooser.currentTakesDarkText ? Theme.kanbanHexDarkText
                                                                   : Theme.kanbanOnDark
                        font.family: "monospace"
                        font.weight: Font.Medium
                    }
                }

                ColorChooserSlider {
                    objectName: "labelRedSlider"
                    text: qsTr("红色")
                    valueText: editor.chooser.redByte
                    tint: Theme.kanbanSliderTints[editor.sliderTint(text)]
                    value: editor.chooser.red
                    onMoved: editor.chooser.red = value
                }

                ColorChooserSlider {
                    objectName: "labelGreenSlider"
                    text: qsTr("绿色")
                    valueText: editor.chooser.greenByte
                    tint: Theme.kanbanSliderTints[editor.sliderTint(text)]
                    value: editor.chooser.green
                    onMoved: editor.chooser.green = value
                }

                ColorChooserSlider {
                    objectName: "labelBlueSlider"
                    text: qsTr("蓝色")
                    valueText: editor.chooser.blueByte
                    tint: Theme.kanbanSliderTints[editor.sliderTint(text)]
                    value: editor.chooser.blue
                    onMoved: editor.chooser.blue = value
                }
            }
        }
    }

    footer: DialogButtonBox {
        Material.background: "transparent"

        Button {
            objectName: "cancelLabelButton"
            text: qsTr("取消")
            flat: true
            Accessible.name: text
            onClicked: dialog.close()
        }

        Button {
            objectName: "saveLabelButton"
            text: qsTr("保存")
            flat: true
            Accessible.name: text
            onClicked: dialog.save()
        }
    }
}
