import QtQuick
import QtQuick.Controls
import Orvella

// The archive panel's list of archived cards (ArchivedTaskCard), which report their buttons
// through it.
ListView {
    id: list

    signal restoreRequested(string taskId)
    signal deleteRequested(string taskId)

    objectName: "archiveList"
    clip: true
    spacing: Theme.spacingSmall
    topMargin: 12
    bottomMargin: 12
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.List

    ScrollBar.vertical: ScrollBar {}
}
