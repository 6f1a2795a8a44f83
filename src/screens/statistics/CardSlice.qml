import QtQuick
import Orvella

// One row's share of a card that runs over several rows of a list: only the first slice
// rounds the top corners and only the last the bottom ones, so the slices read as one card.
Item {
    id: slice

    property bool first
    property bool last
    property color color: Theme.surface

    clip: true

    Rectangle {
        readonly property real overhang: 2 * Theme.radius

        y: slice.first ? 0 : -overhang
        width: slice.width
        height: slice.height + (slice.first ? 0 : overhang) + (slice.last ? 0 : overhang)
        radius: Theme.radius
        color: slice.color
        border.color: Theme.border
    }
}
