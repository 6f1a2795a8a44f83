import QtQuick
import Orvella

// The one drag on the board at a time: what is dragged, the gap it hangs over, the gap it was
// dropped on and where the pointer is. The store is asked only once the release has been
// handled (finishSoon), so no delegate is destroyed inside its own release.
QtObject {
    id: state

    required property KanbanPage kanban
    // Where the copies of dragged cards and columns are shown, above the board.
    required property Item layer
    // The one copy that every card drag shows (a KanbanTaskDragCopy, which itself refers to
    // this type); see prepareTaskCopy.
    property Item taskCopy

    // What is dragged: a column, or a task and the column it came from.
    property string columnId
    property string taskId
    property string taskColumnId
    // The pointer in scene coordinates.
    property point pointer
    // Alternates by a hundredth of a pixel to make the drag look again at what lies under a
    // pointer that stands still while the view scrolls under it.
    property real hotSpotNudge: 0

    // The hovered gap: between columns, or between the tasks of one column. The zone that
    // set it is remembered, because one gap's zone is made of two pieces.
    property int columnGap: -1
    property string gapColumnId
    property int taskGap: -1
    property Item hoverZone
    // The task list under the pointer, which scrolls when the pointer nears its ends.
    property ListView hoverList

    property int dropGap: -1
    property string dropColumnId

    readonly property bool active: columnId.length > 0 || taskId.length > 0
    // The hovered gap lights up only where a drop would move something.
    readonly property bool columnGapLit: columnGap >= 0
                                         && kanban.columnDropMoves(columnId, columnGap)
    readonly property bool taskGapLit: taskGap >= 0
                                       && kanban.taskDropMoves(taskId, gapColumnId, taskGap)

    // A gap that lights up widens and moves what lies after it, also under a pointer that
    // stands still: once the board is laid out anew, the drag looks again at what it is over.
    property Timer relook: Timer {
        interval: 50
        onTriggered: if (state.active) state.nudge()
    }

    onColumnGapChanged: relook.restart()
    onTaskGapChanged: relook.restart()

    property Timer finisher: Timer {
        interval: 0
        onTriggered: state.finish()
    }

    // Makes the copy that card drags show, unless it is made already. The board asks for it
    // once it has come in, so even the first drag's first frame makes nothing.
    function prepareTaskCopy() {
        if (!state.taskCopy)
            state.taskCopy = Qt.createComponent("KanbanTaskDragCopy.qml")
                                 .createObject(state.layer, { "dragState": state }) as Item
        return state.taskCopy
    }

    function beginColumn(id) {
        state.reset()
        state.columnId = id
    }

    function beginTask(id, fromColumnId) {
        state.reset()
        state.taskId = id
        state.taskColumnId = fromColumnId
    }

    function enterColumnGap(zone, gap) {
        state.hoverZone = zone
        state.columnGap = gap
    }

    function enterTaskGap(zone, list, columnIdOfGap, gap) {
        state.hoverZone = zone
        state.hoverList = list
        state.gapColumnId = columnIdOfGap
        state.taskGap = gap
    }

    function leave(zone) {
        if (state.hoverZone === zone)
            state.clearHover()
    }

    function clearHover() {
        state.hoverZone = null
        state.columnGap = -1
        state.gapColumnId = ""
        state.taskGap = -1
    }

    function dropOnColumnGap(gap) {
        state.clearHover()
        state.dropGap = gap
    }

    function dropOnTaskGap(columnIdOfGap, gap) {
        state.clearHover()
        state.dropColumnId = columnIdOfGap
        state.dropGap = gap
    }

    function nudge() {
        state.hotSpotNudge = state.hotSpotNudge === 0 ? 0.01 : 0
    }

    // Esc during a drag: what is dragged goes back to its place and the release that follows
    // drops nothing. False when no drag is on, so that Esc can go on to its other uses.
    function cancel() {
        if (!state.active)
            return false
        state.reset()
        return true
    }

    function finishSoon() {
        state.finisher.restart()
    }

    function finish() {
        if (state.dropGap >= 0 && state.columnId.length > 0)
            state.kanban.dropColumn(state.columnId, state.dropGap)
        else if (state.dropGap >= 0 && state.taskId.length > 0)
            state.kanban.dropTask(state.taskId, state.dropColumnId, state.dropGap)
        state.reset()
    }

    function reset() {
        state.clearHover()
        state.columnId = ""
        state.taskId = ""
        state.taskColumnId = ""
        state.hoverList = null
        state.dropGap = -1
        state.dropColumnId = ""
        state.hotSpotNudge = 0
    }
}
