import QtQuick
import QtQuick.Controls
import Orvella

// The board's row of columns with the gaps between them, scrolling sideways. Its items
// (KanbanBoardSlot) and footer (KanbanBoardFooter) read the board's drag and the drag layer
// from here and report through its signals.
ListView {
    id: board

    required property KanbanDragState dragState
    required property Item dragLayer
    // Whether the board's background colour is dark, which the scroll bar stands out from.
    property bool darkBoard

    signal addColumnClicked
    signal addTaskClicked(string columnId)
    signal editClicked(string columnId)
    signal deleteClicked(string columnId)
    signal editTaskClicked(string columnId, string taskId)
    signal copyTaskClicked(string columnId, string taskId)
    signal archiveRequested(string taskId)

    objectName: "boardView"
    orientation: ListView.Horizontal
    clip: true
    // Only what is in view is built: opening the board then makes a handful of columns and
    // cards, and scrolling makes the next ones as they come into view.
    cacheBuffer: 0
    // A drag moves columns and cards, never the row; the wheel and the scroll bar still
    // scroll it.
    interactive: false
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.List

    ScrollBar.horizontal: ScrollBar {
        id: scrollBar

        objectName: "boardScrollBar"
        policy: ScrollBar.AlwaysOn
        padding: 2
        stepSize: 120 / Math.max(board.contentWidth, 120)

        contentItem: Rectangle {
            objectName: "boardScrollThumb"
            implicitHeight: 6
            radius: height / 2
            color: board.darkBoard ? Theme.kanbanScrollThumbOnDark : Theme.kanbanScrollThumb
        }

        background: Rectangle {
            objectName: "boardScrollTrack"
            implicitHeight: 10
            color: board.darkBoard ? Theme.kanbanScrollTrackOnDark : Theme.kanbanScrollTrack
        }
    }

    WheelHandler {
        onWheel: (event) => (event.angleDelta.y !== 0 ? event.angleDelta.y : event.angleDelta.x) > 0
                            ? scrollBar.decrease() : scrollBar.increase()
    }
}
