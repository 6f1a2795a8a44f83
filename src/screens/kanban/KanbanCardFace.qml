import QtQuick
import Orvella

// How a task looks on the board: its labels, title, description, priority and due date on the
// task's colour. It has no handlers of its own: the card in a column (KanbanTaskCard) adds them,
// and the copy that follows the pointer during a drag is this face alone, in the dragging look,
// so it is quick to make when the drag begins. Plain positioners rather than layouts keep a
// column of cards quick to build.
Rectangle {
    id: face

    property kanbanCard card
    property bool draggingLook
    property bool hovered
    // The drag icon, over which the card puts its tooltip and beside which its buttons.
    readonly property alias dragIcon: dragIcon
    readonly property color titleColor: card.colorIsDark ? Theme.kanbanOnDark
                                                         : Theme.textOnSurface
    readonly property color dueColor: Theme.kanbanDueStates[card.dueState]

    implicitHeight: content.height + 24
    radius: Theme.radius
    color: card.hasColor ? card.cardColor : Theme.card
    border.width: hovered || draggingLook ? 2 : 1
    border.color: hovered || draggingLook ? Theme.primary : Theme.kanbanCardOutline

    Column {
        id: content

        x: 12
        y: 12
        width: parent.width - 24
        spacing: 6

        Flow {
            objectName: "cardLabels"
            width: parent.width
            spacing: Theme.spacingTiny
            visible: face.card.labels.length > 0

            Repeater {
                model: face.card.labels

                KanbanLabelTag {
                    required property kanbanLabelChip modelData

                    chip: modelData
                }
            }
        }

        Text {
            objectName: "taskTitle"
            width: parent.width
            textFormat: Text.PlainText
            text: face.card.title
            color: face.titleColor
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizeLarge
            font.weight: Font.Medium
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Text {
            objectName: "taskDescription"
            width: parent.width
            visible: face.card.description.length > 0
            textFormat: Text.PlainText
            text: face.card.description
            color: face.card.colorIsDark ? Qt.alpha(Theme.kanbanOnDark, 0.7)
                                         : Theme.textOnSurfaceVariant
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizeBody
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
                priority: face.card.priority
                textColor: face.titleColor
            }

            // Made only for a task with a due date; most have none.
            Loader {
                x: priorityChip.width + 6
                anchors.verticalCenter: parent.verticalCenter
                active: face.card.hasDueDate
                Component.onCompleted: setSource("KanbanDueChip.qml", { "face": face })
            }

            Icon {
                id: dragIcon

                objectName: "dragIcon"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                name: "drag"
                size: 20
                color: face.hovered || face.draggingLook ? Qt.alpha(Theme.primary, 0.7)
                                                         : Qt.alpha(Theme.outline, 0.4)
            }
        }
    }
}
