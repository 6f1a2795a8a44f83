import QtQuick
import QtQuick.Controls
import Orvella

// A column's cards with the drop gaps between them. Its rows (KanbanTaskSlot) and footer
// (KanbanTaskListFooter) read the column's id, the board's drag and the drag layer from here.
ListView {
    id: list

    required property string columnId
    required property KanbanDragState dragState
    required property Item dragLayer

    signal editRequested(string taskId)
    signal copyRequested(string taskId)
    signal archiveRequested(string taskId)

    objectName: "taskList"
    clip: true
    // What is in view is built with the frame that shows it; about one card beyond the end
    // is built afterwards, in idle time, so a gap opening during a drag pushes that card out
    // of view and back again without destroying and rebuilding it.
    cacheBuffer: 160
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
