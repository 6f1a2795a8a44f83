import QtQuick
import Orvella

// What the board's columns and cards ask of the page, and the board's one drag. The page makes
// one and hands it to every column and card, which call it directly rather than relay their
// requests up through the row, the column and its task list.
QtObject {
    required property KanbanDragState dragState

    signal addColumnRequested
    signal addTaskRequested(string columnId)
    signal editColumnRequested(string columnId)
    signal deleteColumnRequested(string columnId)
    signal editTaskRequested(string columnId, string taskId)
    signal copyTaskRequested(string columnId, string taskId)
    signal archiveTaskRequested(string taskId)
}
