pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// A quick way to add a to-do to the selected day: a title, optional notes and a colour.
// It lies over the whole window; the opener destroys it once it has closed, so every opening
// starts empty with the first colour selected.
Popup {
    id: popup

    property int selectedColorIndex: 0

    signal moreOptionsRequested

    function save() {
        if (form.save(titleField.text, notesField.text, selectedColorIndex))
            close()
    }

    objectName: "addTodoPopup"
    parent: Overlay.overlay
    anchors.centerIn: parent
    // A narrow window still leaves a margin around the card.
    width: Math.min(420, parent.width - 24)
    height: Math.min(implicitHeight, parent.height * 0.7)
    modal: true
    dim: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onOpened: titleField.forceActiveFocus()

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.3)

        Behavior on opacity {
            NumberAnimation { duration: 200 }
        }
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 }
        NumberAnimation {
            property: "scale"; from: 0.8; to: 1; duration: 200; easing.type: Easing.OutBack
        }
    }

    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 200 }
        NumberAnimation {
            property: "scale"; from: 1; to: 0.8; duration: 200; easing.type: Easing.InBack
        }
    }

    background: Rectangle {
        radius: Theme.radiusLarge
        color: Theme.surface
    }

    // The one child fills the popup's own content item, which takes its size from it.
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            spacing: Theme.spacingSmall
            Layout.margins: 16
            Layout.bottomMargin: 8

            Icon {
                name: "checkbox-marked-circle-plus-outline"
                color: Theme.primary
            }

            Label {
                textFormat: Text.PlainText
                text: qsTr("快速添加待办")
                color: Theme.textPrimary
                font.pixelSize: Theme.fontSizeHeading
                font.weight: Font.Medium
                Layout.fillWidth: true
            }

            IconButton {
                objectName: "addTodoCloseButton"
                iconName: "close"
                tip: qsTr("取消")
                onClicked: popup.close()
            }
        }

        Flickable {
            id: fields

            contentHeight: fieldColumn.implicitHeight
            implicitHeight: fieldColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: fieldColumn

                width: fields.width
                spacing: Theme.spacingSmall

                FieldLabel {
                    text: qsTr("待办标题")
                }

                LimitedTextField {
                    id: titleField

                    objectName: "addTodoTitleField"
                    placeholderText: qsTr("输入待办事项")
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Accessible.name: qsTr("待办标题")
                    onAccepted: popup.save()
                }

                CutNotice {
                    field: titleField
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                }

                FieldLabel {
                    text: qsTr("备注（可选）")
                }

                // Two lines high however much is typed; longer notes scroll inside.
                ScrollView {
                    objectName: "addTodoNotesBox"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.preferredHeight: 2 * notesMetrics.height + notesField.topPadding
                                            + notesField.bottomPadding

                    TextArea {
                        id: notesField

                        objectName: "addTodoNotesField"
                        textFormat: TextEdit.PlainText
                        placeholderText: qsTr("输入备注信息")
                        wrapMode: TextEdit.Wrap
                        Accessible.name: qsTr("备注（可选）")
                    }
                }

                FieldLabel {
                    text: qsTr("颜色")
                }

                Flow {
                    spacing: 10
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.bottomMargin: 8

                    Repeater {
                        model: form.colorChoices

                        delegate: ColorSwatch {
                            required property int index
                            required property color modelData

                            objectName: "colorSwatch" + index
                            swatchColor: modelData
                            selected: popup.selectedColorIndex === index
                            onChosen: popup.selectedColorIndex = index
                        }
                    }
                }
            }
        }

        RowLayout {
            spacing: Theme.spacingTiny
            Layout.margins: 12

            Button {
                objectName: "addTodoMoreOptionsButton"
                text: qsTr("更多选项...")
                flat: true
                Accessible.name: text
                onClicked: {
                    popup.close()
                    popup.moreOptionsRequested()
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Button {
                objectName: "addTodoCancelButton"
                text: qsTr("取消")
                flat: true
                Accessible.name: text
                onClicked: popup.close()
            }

            Button {
                objectName: "addTodoSaveButton"
                text: qsTr("添加")
                highlighted: true
                Accessible.name: text
                onClicked: popup.save()
            }
        }
    }

    QuickAddForm {
        id: form

        store: TodoProvider
    }

    FontMetrics {
        id: notesMetrics

        font: notesField.font
    }

    component FieldLabel: Label {
        textFormat: Text.PlainText
        color: Theme.textBody
        font.pixelSize: Theme.fontSizeBody
        font.weight: Font.Medium
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 4
    }
}
