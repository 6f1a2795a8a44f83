import QtQuick
import Orvella

// The tilted copy of a dragged card that follows the pointer on the layer above the board,
// made when the drag begins and destroyed when it ends. It is the card's face alone, without
// the handlers and buttons of a card in a column, so the drag's first frame makes little. This
// item stays upright, so the drag's hot spot is where the pointer holds the card; the card is
// turned inside an upright layer that is drawn once and then only moved, rather than
// repainted, as the pointer moves.
Item {
    id: copy

    required property KanbanTaskSlot slot
    readonly property alias card: card
    // Room round the card for its turned corners and its shadow.
    readonly property int margin: 16

    objectName: "taskDragCopy"
    width: 280
    height: card.height
    Drag.dragType: Drag.Internal
    Drag.keys: ["kanban-task"]
    Drag.hotSpot: Qt.point(slot.hotSpot.x + slot.dragState.hotSpotNudge, slot.hotSpot.y)

    Item {
        x: -copy.margin
        y: -copy.margin
        width: copy.width + 2 * copy.margin
        height: copy.height + 2 * copy.margin
        layer.enabled: true

        // Turned with the card, its shadow raises it above the board.
        Item {
            x: copy.margin
            y: copy.margin
            width: copy.width
            height: card.height
            rotation: 3

            Rectangle {
                x: 2
                y: 6
                width: parent.width
                height: parent.height
                radius: card.radius
                color: Theme.kanbanDragShadow
            }

            KanbanCardFace {
                id: card

                width: parent.width
                height: implicitHeight
                draggingLook: true
                title: copy.slot.title
                description: copy.slot.description
                hasColor: copy.slot.hasColor
                cardColor: copy.slot.cardColor
                colorIsDark: copy.slot.colorIsDark
                priority: copy.slot.priority
                labels: copy.slot.labels
                hasDueDate: copy.slot.hasDueDate
                dueText: copy.slot.dueText
                dueState: copy.slot.dueState
            }
        }
    }
}
