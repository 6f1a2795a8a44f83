import QtQuick
import Orvella

// The gap after the last column, wide and always carrying the "添加分组" card. Everything
// after the last column drops here; the row clips this zone to its end.
Item {
    id: footer

    readonly property KanbanBoardList board: ListView.view as KanbanBoardList
    readonly property KanbanDragState dragState: board ? board.actions.dragState : null
    readonly property int gapIndex: board ? board.count : 0

    width: gap.width + 12
    height: board ? board.height : 0

    KanbanColumnGap {
        id: gap

        objectName: "columnGap" + footer.gapIndex
        y: 12
        height: parent.height - 32
        last: true
        hovered: footer.dragState !== null && footer.dragState.columnGap === footer.gapIndex
                 && footer.dragState.columnGapLit
    }

    KanbanAddColumnCard {
        y: gap.y
        width: gap.width
        onClicked: footer.board.actions.addColumnRequested()
    }

    DropArea {
        id: zone

        width: 100000
        height: parent.height
        keys: ["kanban-column"]
        onEntered: footer.dragState.enterColumnGap(zone, footer.gapIndex)
        onExited: footer.dragState.leave(zone)
        onDropped: footer.dragState.dropOnColumnGap(footer.gapIndex)
    }
}
