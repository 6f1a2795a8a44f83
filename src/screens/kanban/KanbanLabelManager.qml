pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The board's labels in a bottom panel: each with its colour, name, edit and delete
// buttons, and "添加" for a new one. Every change goes through the store and shows at once.
KanbanSheet {
    id: manager

    required property KanbanBoardUndo boardUndo

    signal message(string text)

    function showLabelDialog(labelId) {
        const dialog = Qt.createComponent("LabelEditDialog.qml")
                         .createObject(manager.contentItem) as LabelEditDialog
        dialog.closed.connect(dialog.destroy)
        dialog.blankName.connect(() => manager.message(qsTr("请输入标签名称")))
        dialog.openFor(labelId)
    }

    function showDeleteConfirm(labelId) {
        const dialog = Qt.createComponent("../../widgets/ConfirmDialog.qml").createObject(manager.contentItem, {
            "objectName": "deleteLabelDialog",
            "title": qsTr("删除标签"),
            "lines": [labels.deleteQuestion(labelId)],
            "cancelText": qsTr("取消"),
            "confirmText": qsTr("删除"),
            "confirmColor": Theme.error
        }) as ConfirmDialog
        dialog.closed.connect(dialog.destroy)
        dialog.confirmed.connect(() => manager.boardUndo.deleteLabel(labelId))
        dialog.open()
    }

    objectName: "labelManager"
    openFraction: 0.6
    minFraction: 0.4
    maxFraction: 0.9
    headerHeight: 48

    KanbanLabelModel {
        id: labels

        store: KanbanProvider
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: manager.grabHeight
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            Layout.leftMargin: 20
            Layout.rightMargin: 12

            Label {
                textFormat: Text.PlainText
                text: qsTr("标签管理")
                color: Theme.textPrimary
                font.pixelSize: Theme.fontSizeHeading
                font.weight: Font.DemiBold
                Layout.fillWidth: true
            }

            Button {
                id: addButton

                objectName: "addLabelButton"
                flat: true
                text: qsTr("添加")
                Accessible.name: text
                onClicked: manager.showLabelDialog("")

                contentItem: Row {
                    spacing: Theme.spacingTiny

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "plus"
                        size: 18
                        color: Theme.primary
                    }

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: addButton.text
                        color: Theme.primary
                        font.weight: Font.Medium
                    }
                }
            }
        }

        Rectangle {
            color: Theme.border
            Layout.fillWidth: true
            Layout.preferredHeight: 1
        }

        KanbanSheetList {
            id: labelList

            objectName: "labelList"
            visible: labels.count > 0
            model: labels
            Layout.fillWidth: true
            Layout.fillHeight: true
            delegate: KanbanLabelTile {
                list: labelList
                onEditClicked: (labelId) => manager.showLabelDialog(labelId)
                onDeleteClicked: (labelId) => manager.showDeleteConfirm(labelId)
            }
        }

        KanbanEmptyState {
            objectName: "noLabels"
            visible: labels.count === 0
            iconName: "label-outline"
            text: qsTr("暂无标签")
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
