import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// One archived task in the archive panel's list: its title and description with the restore
// and delete buttons, then the column it came from, when it was archived and its priority,
// then its labels on pale tints.
Rectangle {
    id: card

    required property int index
    required property string taskId
    required property string title
    required property string description
    required property int priority
    required property string columnText
    required property string archivedText
    required property var labels
    required property KanbanSheetList list

    signal restoreClicked(string taskId)
    signal deleteClicked(string taskId)

    objectName: "archivedCard" + index
    x: 16
    width: list.width - 32
    implicitHeight: content.implicitHeight + 24
    radius: Theme.radius
    color: Theme.card
    border.width: 1
    border.color: Theme.kanbanCardOutline
    Accessible.name: title

    ColumnLayout {
        id: content

        x: 16
        y: 12
        width: parent.width - 24
        spacing: Theme.spacingSmall

        RowLayout {
            Layout.fillWidth: true

            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true

                Label {
                    objectName: "archivedTitle"
                    textFormat: Text.PlainText
                    text: card.title
                    color: Theme.textOnSurface
                    font.pixelSize: Theme.fontSizeLarge
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }

                Label {
                    visible: card.description.length > 0
                    textFormat: Text.PlainText
                    text: card.description
                    color: Theme.textOnSurfaceVariant
                    font.pixelSize: Theme.fontSizeBody
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }

            IconButton {
                objectName: "restoreButton"
                iconName: "archive-arrow-up"
                iconColor: Theme.primary
                tip: qsTr("恢复")
                onClicked: card.restoreClicked(card.taskId)
            }

            IconButton {
                objectName: "deleteArchivedButton"
                iconName: "delete-outline"
                iconColor: Theme.error
                tip: qsTr("永久删除")
                onClicked: card.deleteClicked(card.taskId)
            }
        }

        Flow {
            spacing: 6
            Layout.fillWidth: true

            KanbanInfoChip {
                objectName: "columnChip"
                visible: card.columnText.length > 0
                iconName: "view-column"
                text: card.columnText
            }

            KanbanInfoChip {
                objectName: "archivedAtChip"
                visible: card.archivedText.length > 0
                iconName: "archive-outline"
                text: card.archivedText
            }

            KanbanPriorityChip {
                objectName: "archivedPriorityChip"
                priority: card.priority
                textColor: Theme.kanbanPriorities[card.priority]
            }
        }

        Flow {
            objectName: "archivedLabels"
            visible: card.labels.length > 0
            spacing: Theme.spacingTiny
            Layout.fillWidth: true

            Repeater {
                model: card.labels

                KanbanLabelTag {
                    required property kanbanLabelChip modelData

                    chip: modelData
                    fillAlpha: 0.2
                }
            }
        }
    }
}
