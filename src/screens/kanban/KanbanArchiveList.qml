import QtQuick
import QtQuick.Controls

// The archive panel's list of archived cards (ArchivedTaskCard), which report their buttons
// through it.
ListView {
    id: list

    signal restoreRequested(string taskId)
    signal deleteRequested(string taskId)

    objectName: "archiveList"
    clip: true
    spacing: 8
    topMargin: 12
    bottomMargin: 12
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.List

    ScrollBar.vertical: ScrollBar {}
}
