import QtQuick
import QtQuick.Controls
import Orvella

// The list in the archive panel and in the label manager: its entries (ArchivedTaskCard,
// KanbanLabelTile) report their two buttons through it, restore or edit, and delete.
ListView {
    id: list

    signal actionRequested(string itemId)
    signal deleteRequested(string itemId)

    clip: true
    spacing: Theme.spacingSmall
    topMargin: 12
    bottomMargin: 12
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.List

    ScrollBar.vertical: ScrollBar {}
}
