import QtQuick
import Orvella

// One row of a column's task list: the gap above the card, then the card. The card drags by
// its whole face: its row collapses while a tilted copy on the page's drag layer follows the
// pointer. The gap's drop zone reaches the middles of the cards beside it, so the upper half
// of this row drops above the card and the lower half below it.
Item {
    id: slot

    required property int index
    required property kanbanCard card
    required property bool dimmed

    readonly property KanbanTaskList list: ListView.view as KanbanTaskList
    readonly property KanbanBoardActions actions: list ? list.actions : null
    readonly property KanbanDragState dragState: actions ? actions.dragState : null
    readonly property string columnId: list ? list.columnId : ""
    readonly property bool dragged: dragState !== null && dragState.taskId === card.taskId
    // The tilted copy that follows the pointer, while the card is dragged.
    property KanbanTaskDragCopy dragCopy

    function beginDrag() {
        const press = cardDrag.centroid.pressPosition
        slot.dragCopy = slot.dragState.prepareTaskCopy() as KanbanTaskDragCopy
        slot.dragCopy.showFor(slot.card,
                              Qt.point(press.x * slot.dragCopy.width / taskCard.width, press.y))
        // The row must outlive a drag that scrolls it out of view: a list keeps its current
        // row built wherever it is. (A row kept in the DelegateModel's persisted items instead
        // makes the list build all its other rows anew whenever its height changes, as a
        // dragged row's does.)
        slot.list.currentIndex = slot.index
        slot.dragState.beginTask(slot.card.taskId, slot.columnId)
        slot.followPointer()
        slot.dragCopy.Drag.active = true
    }

    function followPointer() {
        const scene = cardDrag.centroid.scenePosition
        const onLayer = slot.dragState.layer.mapFromItem(null, scene.x, scene.y)
        slot.dragCopy.x = onLayer.x - slot.dragCopy.hotSpot.x
        slot.dragCopy.y = onLayer.y - slot.dragCopy.hotSpot.y
        slot.dragState.pointer = scene
    }

    function endDrag() {
        // A drag cancelled by Esc has put its copy away already and drops nothing.
        if (slot.dragCopy)
            slot.dragCopy.Drag.drop()
        slot.dropCopy()
        slot.dragState.finishSoon()
    }

    function dropCopy() {
        if (slot.dragCopy)
            slot.dragCopy.hide()
        slot.dragCopy = null
    }

    // The gap that a drag at `y` in this row points at: the upper half of the row drops
    // above the card, the lower half below it.
    function gapAt(y) {
        return y < gap.height + cardBox.height / 2 ? slot.index : slot.index + 1
    }

    width: list ? list.width : 0
    height: gap.height + cardBox.height
    // The drag was cancelled while the pointer still holds the card.
    onDraggedChanged: if (!dragged && cardDrag.active) slot.dropCopy()

    KanbanTaskGap {
        id: gap

        objectName: "taskGap" + slot.index
        width: parent.width
        hovered: slot.dragState !== null && slot.dragState.gapColumnId === slot.columnId
                 && slot.dragState.taskGap === slot.index && slot.dragState.taskGapLit
    }

    Item {
        id: cardBox

        y: gap.height
        width: parent.width
        height: slot.dragged ? 0 : taskCard.implicitHeight
        clip: true

        KanbanTaskCard {
            id: taskCard

            objectName: "taskCard"
            width: parent.width
            height: implicitHeight
            card: slot.card
            opacity: slot.dimmed ? Theme.kanbanDimmedCardOpacity : 1
            copyable: true
            archivable: true
            hoverable: !slot.dragState.active
            Accessible.name: slot.card.title
            onTapped: slot.actions.editTaskRequested(slot.columnId, slot.card.taskId)
            onCopyClicked: slot.actions.copyTaskRequested(slot.columnId, slot.card.taskId)
            onArchiveClicked: slot.actions.archiveTaskRequested(slot.card.taskId)

            KanbanCardKeys {
                name: slot.card.title
                onActivated: slot.actions.editTaskRequested(slot.columnId, slot.card.taskId)
            }

            DragHandler {
                id: cardDrag

                target: null
                cursorShape: Qt.ClosedHandCursor
                onActiveChanged: active ? slot.beginDrag() : slot.endDrag()
                // After Esc the handler stays active until the release, with no copy to move.
                onCentroidChanged: if (active && slot.dragCopy) slot.followPointer()
            }
        }
    }

    DropArea {
        id: zone

        anchors.fill: parent
        keys: ["kanban-task"]
        onEntered: (drag) => slot.dragState.enterTaskGap(zone, slot.list, slot.columnId,
                                                         slot.gapAt(drag.y))
        onPositionChanged: (drag) => slot.dragState.enterTaskGap(zone, slot.list, slot.columnId,
                                                                 slot.gapAt(drag.y))
        onExited: slot.dragState.leave(zone)
        onDropped: (drop) => slot.dragState.dropOnTaskGap(slot.columnId, slot.gapAt(drop.y))
    }

    Component.onDestruction: slot.dropCopy()
}
