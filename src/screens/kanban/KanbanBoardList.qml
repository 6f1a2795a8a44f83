import QtQuick
import QtQuick.Controls
import Orvella

// The board's row of columns with the gaps between them, scrolling sideways. Its items
// (KanbanBoardSlot) and footer (KanbanBoardFooter) reach the board's actions and drag through
// here: Qt 6.4 makes a list's footer only from a component that is not bound to its file.
ListView {
    id: board

    required property KanbanBoardActions actions
    // Whether the board's background colour is dark, which the scroll bar stands out from.
    property bool darkBoard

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
