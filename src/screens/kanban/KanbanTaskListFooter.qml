import QtQuick
import Orvella

// The gap below a column's last card, or the large gap of an empty column. Everything below
// the last card drops here; the list clips this zone to its end.
Item {
    id: footer

    readonly property KanbanTaskList list: ListView.view as KanbanTaskList
    readonly property KanbanDragState dragState: list ? list.actions.dragState : null
    readonly property int gapIndex: list ? list.count : 0

    width: list ? list.width : 0
    height: gap.height + 8

    KanbanTaskGap {
        id: gap

        objectName: "taskGap" + footer.gapIndex
        width: parent.width
        large: footer.gapIndex === 0
        hovered: footer.dragState !== null && footer.dragState.gapColumnId === footer.list.columnId
                 && footer.dragState.taskGap === footer.gapIndex && footer.dragState.taskGapLit
    }

    DropArea {
        id: zone

        width: parent.width
        height: 100000
        keys: ["kanban-task"]
        onEntered: footer.dragState.enterTaskGap(zone, footer.list, footer.list.columnId,
                                                 footer.gapIndex)
        onExited: footer.dragState.leave(zone)
        onDropped: footer.dragState.dropOnTaskGap(footer.list.columnId, footer.gapIndex)
    }
}
