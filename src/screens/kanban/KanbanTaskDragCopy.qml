import QtQuick
import Orvella

// The tilted copy of a dragged card that follows the pointer on the layer above the board. The
// board makes one, hidden, before the first drag; each drag then fills it with its card and
// shows it, so a drag's first frame makes nothing. It is the card's face alone, without the
// handlers and buttons of a card in a column. This item stays upright, so the drag's hot spot
// is where the pointer holds the card; the card is turned inside an upright layer that is
// drawn once and then only moved, rather than repainted, as the pointer moves.
Item {
    id: copy

    required property KanbanDragState dragState
    // Where on the copy the pointer holds it.
    property point hotSpot
    readonly property alias card: face
    // Room round the card for its turned corners and its shadow.
    readonly property int margin: 16

    objectName: "taskDragCopy"
    width: 280
    height: face.height
    visible: false
    Drag.dragType: Drag.Internal
    Drag.keys: ["kanban-task"]
    Drag.hotSpot: Qt.point(hotSpot.x + dragState.hotSpotNudge, hotSpot.y)

    // Shows `card`; the value is copied, not bound, as the slot that holds it may go once its
    // card has been dropped.
    function showFor(card, pointerOnCopy) {
        face.card = card
        copy.hotSpot = pointerOnCopy
        copy.visible = true
    }

    function hide() {
        copy.Drag.active = false
        copy.visible = false
    }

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
            height: face.height
            rotation: 3

            Rectangle {
                x: 2
                y: 6
                width: parent.width
                height: parent.height
                radius: face.radius
                color: Theme.kanbanDragShadow
            }

            KanbanCardFace {
                id: face

                width: parent.width
                height: implicitHeight
                draggingLook: true
            }
        }
    }
}
