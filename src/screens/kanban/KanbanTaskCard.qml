import QtQuick
import Orvella

// One task on the board: its labels, title, description, priority and due date on the task's
// colour, and, while the mouse is over it, the copy and archive buttons that its column gives
// it. The copy that follows the pointer during a drag is drawn in the dragging look, without
// buttons. Plain positioners rather than layouts keep a column of cards quick to build.
Rectangle {
    id: card

    property string title
    property string description
    property bool hasColor
    property color cardColor
    property bool colorIsDark
    property int priority: 1
    property var labels: []
    property bool hasDueDate
    property string dueText
    property int dueState: KanbanDueState.Later
    property bool draggingLook
    // Which actions the column gives the card; a button shows only for a given one, and only
    // while the card is hovered.
    property bool copyable
    property bool archivable

    readonly property bool hovered: hover.hovered
    readonly property color titleColor: colorIsDark ? Theme.kanbanOnDark : Theme.textOnSurface
    readonly property color dueColor: Theme.kanbanDueStates[dueState]

    signal tapped
    signal copyClicked
    signal archiveClicked

    implicitHeight: content.height + 24
    radius: 12
    color: hasColor ? cardColor : Theme.card
    border.width: hovered || draggingLook ? 2 : 1
    border.color: hovered || draggingLook ? Theme.primary : Theme.kanbanCardOutline

    HoverHandler {
        id: hover
    }

    TapHandler {
        onTapped: card.tapped()
    }

    Column {
        id: content

        x: 12
        y: 12
        width: parent.width - 24
        spacing: 6

        Flow {
            objectName: "cardLabels"
            width: parent.width
            spacing: 4
            visible: card.labels.length > 0

            Repeater {
                model: card.labels

                KanbanLabelTag {
                    required property kanbanLabelChip modelData

                    chip: modelData
                }
            }
        }

        Text {
            objectName: "taskTitle"
            width: parent.width
            text: card.title
            color: card.titleColor
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: Font.Medium
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Text {
            objectName: "taskDescription"
            width: parent.width
            visible: card.description.length > 0
            text: card.description
            color: card.colorIsDark ? Qt.alpha(Theme.kanbanOnDark, 0.7) : Theme.textOnSurfaceVariant
            font.family: Theme.fontFamily
            font.pixelSize: 13
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Item {
            width: parent.width
            height: 28

            KanbanPriorityChip {
                id: priorityChip

                objectName: "priorityChip"
                anchors.verticalCenter: parent.verticalCenter
                priority: card.priority
                textColor: card.titleColor
            }

            // Made only for a task with a due date; most have none.
            Loader {
                x: priorityChip.width + 6
                anchors.verticalCenter: parent.verticalCenter
                active: card.hasDueDate
                Component.onCompleted: setSource("KanbanDueChip.qml", { "card": card })
            }

            Loader {
                anchors.right: dragIcon.left
                anchors.verticalCenter: parent.verticalCenter
                active: (card.copyable || card.archivable) && card.hovered && !card.draggingLook
                Component.onCompleted: setSource("KanbanCardActions.qml", { "card": card })
            }

            Icon {
                id: dragIcon

                objectName: "dragIcon"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                name: "drag"
                size: 20
                color: card.hovered ? Qt.alpha(Theme.primary, 0.7) : Qt.alpha(Theme.outline, 0.4)

                Loader {
                    anchors.fill: parent
                    active: card.hovered && !card.draggingLook
                    source: "KanbanDragIconTip.qml"
                }
            }
        }
    }
}
