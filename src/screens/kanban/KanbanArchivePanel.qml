pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The archive in a bottom panel: the archived tasks, newest first, each with restore and
// delete, and "清空" for all of them. The panel stays open after every action; the page offers
// to undo a deletion.
KanbanSheet {
    id: panel

    required property KanbanBoardUndo boardUndo

    signal message(string text)

    function confirm(name, title, line, confirmText, action) {
        const dialog = Qt.createComponent("../../widgets/ConfirmDialog.qml").createObject(
                         panel.contentItem, {
                             "objectName": name,
                             "title": title,
                             "lines": [line],
                             "cancelText": qsTr("取消"),
                             "confirmText": confirmText,
                             "confirmColor": Theme.error
                         }) as ConfirmDialog
        dialog.closed.connect(dialog.destroy)
        dialog.confirmed.connect(action)
        dialog.open()
    }

    function restore(taskId) {
        const text = archive.restore(taskId)
        if (text.length > 0)
            panel.message(text)
    }

    function showDeleteDialog(taskId) {
        panel.confirm("deleteArchivedDialog", qsTr("永久删除"), archive.deleteQuestion(taskId),
                      qsTr("删除"), () => panel.boardUndo.deleteArchivedTask(taskId))
    }

    function showClearAllDialog() {
        panel.confirm("clearArchiveDialog", qsTr("清空归档"),
                      qsTr("确定要永久删除所有已归档的任务吗？此操作无法撤销。"), qsTr("清空"),
                      () => panel.boardUndo.clearArchive())
    }

    objectName: "archivePanel"
    openFraction: 0.9
    minFraction: 0.5
    maxFraction: 0.95
    headerHeight: 48

    KanbanArchiveModel {
        id: archive

        store: KanbanProvider
        surface: Theme.card
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: panel.grabHeight
        spacing: 0

        RowLayout {
            spacing: Theme.spacingSmall
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            Layout.leftMargin: 20
            Layout.rightMargin: 8

            Icon {
                name: "archive"
                size: 22
                color: Theme.primary
            }

            Label {
                textFormat: Text.PlainText
                text: qsTr("已归档任务")
                color: Theme.textPrimary
                font.pixelSize: Theme.fontSizeHeading
                font.weight: Font.DemiBold
            }

            Rectangle {
                implicitWidth: Math.max(24, countText.implicitWidth + 12)
                implicitHeight: 20
                radius: Theme.radiusMedium
                color: Theme.kanbanBadge

                Label {
                    id: countText

                    objectName: "archiveCount"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: archive.count
                    color: Theme.primary
                    font.pixelSize: Theme.fontSizeSmall
                    font.weight: Font.Medium
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Button {
                id: clearButton

                objectName: "clearArchiveButton"
                visible: archive.count > 0
                flat: true
                text: qsTr("清空")
                Accessible.name: text
                onClicked: panel.showClearAllDialog()

                contentItem: Row {
                    spacing: Theme.spacingTiny

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "delete-sweep"
                        size: 18
                        color: Theme.error
                    }

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: clearButton.text
                        color: Theme.error
                        font.weight: Font.Medium
                    }
                }
            }

            IconButton {
                objectName: "closeArchiveButton"
                iconName: "close"
                tip: qsTr("关闭")
                onClicked: panel.close()
            }
        }

        Rectangle {
            color: Theme.border
            Layout.fillWidth: true
            Layout.preferredHeight: 1
        }

        KanbanSheetList {
            id: archiveList

            objectName: "archiveList"
            visible: archive.count > 0
            model: archive
            Layout.fillWidth: true
            Layout.fillHeight: true
            delegate: ArchivedTaskCard {
                list: archiveList
                onRestoreClicked: (taskId) => panel.restore(taskId)
                onDeleteClicked: (taskId) => panel.showDeleteDialog(taskId)
            }
        }

        KanbanEmptyState {
            objectName: "archiveEmpty"
            visible: archive.count === 0
            iconName: "archive-outline"
            text: qsTr("暂无归档任务")
            hint: qsTr("归档的任务会显示在这里")
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
