import QtQuick
import QtQuick.Controls
import Orvella

// A column's cards with the drop gaps between them. Its rows (KanbanTaskSlot) and footer
// (KanbanTaskListFooter) read the column's id and the board's actions and drag from here.
ListView {
    id: list

    required property string columnId
    required property KanbanBoardActions actions

    objectName: "taskList"
    clip: true
    // Only what is in view is built: opening the board then makes a handful of columns and
    // cards, and scrolling makes the next ones as they come into view.
    cacheBuffer: 0
    // A drag moves cards, never the list; the wheel and the scroll bar still scroll it.
    interactive: false
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.List

    ScrollBar.vertical: ScrollBar {
        id: scrollBar

        stepSize: 60 / Math.max(list.contentHeight, 60)
    }

    WheelHandler {
        onWheel: (event) => event.angleDelta.y > 0 ? scrollBar.decrease() : scrollBar.increase()
    }
}
