import QtQuick
import QtQuick.Controls
import Orvella

// The list in the archive panel and in the label manager.
ListView {
    clip: true
    spacing: Theme.spacingSmall
    topMargin: 12
    bottomMargin: 12
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.List

    ScrollBar.vertical: ScrollBar {}
}
