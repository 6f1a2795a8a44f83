import QtQuick
import QtQuick.Controls
import Orvella

// The label manager's list of labels (KanbanLabelTile), which report their buttons through it.
ListView {
    id: list

    signal editRequested(string labelId)
    signal deleteRequested(string labelId)

    objectName: "labelList"
    clip: true
    spacing: Theme.spacingSmall
    topMargin: 12
    bottomMargin: 12
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.List

    ScrollBar.vertical: ScrollBar {}
}
