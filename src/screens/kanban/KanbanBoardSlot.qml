import QtQuick
import Orvella

// One item of the board's row: the gap before a column, then the column. The column drags
// by the handle in its header, along the row only: it stays in place while a preview on the
// page's drag layer follows the pointer. The gap's drop zone reaches the middles of the
// columns beside it, so the left half of this column drops before it, the right half after.
Item {
    id: slot

    required property int index
    required property string columnId
    required property string name
    required property bool hasColor
    required property color columnColor
    required property bool colorIsDark
    required property int taskCount
    required property KanbanTaskModel tasks

    readonly property KanbanBoardList board: ListView.view as KanbanBoardList
    readonly property KanbanDragState dragState: board ? board.actions.dragState : null
    readonly property bool dragged: dragState !== null && dragState.columnId === columnId
    // Where on the preview the pointer holds it.
    property point hotSpot

    function beginDrag() {
        const press = column.handleDrag.centroid.pressPosition
        slot.hotSpot = column.handle.mapToItem(column, press.x, press.y)
        preview.setSource(Qt.resolvedUrl("KanbanColumnPreview.qml"), {
            "name": slot.name,
            "hasColor": slot.hasColor,
            "columnColor": slot.columnColor,
            "colorIsDark": slot.colorIsDark
        })
        slot.dragState.beginColumn(slot.columnId)
        preview.y = column.mapToItem(slot.dragState.layer, 0, 0).y
        slot.followPointer()
        preview.Drag.active = true
    }

    function followPointer() {
        const scene = column.handleDrag.centroid.scenePosition
        preview.x = slot.dragState.layer.mapFromItem(null, scene.x, scene.y).x - slot.hotSpot.x
        slot.dragState.pointer = scene
    }

    function endDrag() {
        // A drag cancelled by Esc has put its preview away already and drops nothing.
        if (preview.Drag.active)
            preview.Drag.drop()
        slot.putPreviewAway()
        slot.dragState.finishSoon()
    }

    function putPreviewAway() {
        preview.Drag.active = false
        preview.source = ""
    }

    width: gap.width + column.width + 12
    height: board ? board.height : 0
    // The drag was cancelled while the pointer still holds the handle.
    onDraggedChanged: if (!dragged && column.handleDrag.active) slot.putPreviewAway()
    // The column must outlive a drag of it, or of one of its cards, that scrolls it away: the
    // row keeps its current column built wherever it is. (A column kept in the DelegateModel's
    // persisted items instead made the row build all its other columns anew during the drag.)
    readonly property bool holdsDrag: dragged
                                      || (dragState !== null && dragState.taskColumnId === columnId)
    onHoldsDragChanged: if (holdsDrag) board.currentIndex = index

    KanbanColumnGap {
        id: gap

        objectName: "columnGap" + slot.index
        y: column.y
        height: column.height
        hovered: slot.dragState !== null && slot.dragState.columnGap === slot.index
                 && slot.dragState.columnGapLit
    }

    KanbanColumnWidget {
        id: column

        objectName: "column" + slot.index
        x: gap.width
        y: 12
        width: 300
        height: slot.height - 32
        columnId: slot.columnId
        name: slot.name
        hasColor: slot.hasColor
        columnColor: slot.columnColor
        colorIsDark: slot.colorIsDark
        taskCount: slot.taskCount
        tasks: slot.tasks
        actions: slot.board ? slot.board.actions : null
        dragging: slot.dragged
    }

    Connections {
        target: column.handleDrag

        function onActiveChanged() {
            if (column.handleDrag.active)
                slot.beginDrag()
            else
                slot.endDrag()
        }

        function onCentroidChanged() {
            if (column.handleDrag.active)
                slot.followPointer()
        }
    }

    DropArea {
        id: leftZone

        width: gap.width + column.width / 2
        height: parent.height
        keys: ["kanban-column"]
        onEntered: slot.dragState.enterColumnGap(leftZone, slot.index)
        onExited: slot.dragState.leave(leftZone)
        onDropped: slot.dragState.dropOnColumnGap(slot.index)
    }

    DropArea {
        id: rightZone

        x: leftZone.width
        width: slot.width - leftZone.width
        height: parent.height
        keys: ["kanban-column"]
        onEntered: slot.dragState.enterColumnGap(rightZone, slot.index + 1)
        onExited: slot.dragState.leave(rightZone)
        onDropped: slot.dragState.dropOnColumnGap(slot.index + 1)
    }

    // Loaded only while the column is dragged, on the layer above the whole board; scaled
    // inside this upright loader, so the drag's hot spot stays under the pointer.
    Loader {
        id: preview

        objectName: "columnDragPreview"
        parent: slot.dragState ? slot.dragState.layer : slot
        Drag.dragType: Drag.Internal
        Drag.keys: ["kanban-column"]
        Drag.hotSpot: Qt.point(slot.hotSpot.x + (slot.dragState ? slot.dragState.hotSpotNudge : 0),
                               slot.hotSpot.y)
    }
}
