import QtQuick
import Orvella

// The place before a column, or after the last one, where a dragged column can be dropped.
// The one after the last column is wide: the board's footer puts the "添加分组" card on it.
Item {
    id: gap

    property bool hovered
    property bool last

    implicitWidth: last ? 280 : (hovered ? 80 : 12)

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        visible: gap.hovered
        color: Theme.kanbanColumnGapHovered
        border.width: 2
        border.color: Theme.primary

        Icon {
            anchors.centerIn: parent
            visible: !gap.last
            name: "arrow-down"
            color: Theme.primary
        }
    }
}
