import QtQuick
import QtQuick.Controls.Material
import Orvella

// What follows the pointer while a column is dragged: a column-shaped card in the column's
// colours with its name, slightly enlarged, see-through and raised.
Item {
    id: preview

    property string name
    property bool hasColor
    property color columnColor
    property bool colorIsDark

    width: 300
    height: 600
    scale: 1.05
    opacity: 0.8

    Rectangle {
        x: 4
        y: 8
        width: parent.width
        height: parent.height
        radius: Theme.radius
        color: Theme.kanbanDragShadow
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: preview.hasColor ? preview.columnColor : Theme.kanbanColumnFallback
        border.width: 2
        border.color: Theme.primary
        clip: true

        Rectangle {
            id: head

            x: 2
            y: 2
            width: parent.width - 4
            height: 46
            radius: Theme.radiusMedium
            color: preview.hasColor ? Qt.alpha(preview.columnColor, 0.9) : Theme.surface

            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 8
                spacing: 6

                Icon {
                    name: "drag"
                    size: 20
                    color: preview.colorIsDark ? Theme.kanbanOnDark : Theme.textOnSurfaceVariant
                }

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: preview.name
                    color: preview.colorIsDark ? Theme.kanbanOnDark : Theme.textOnSurface
                    font.pixelSize: Theme.fontSizeLarge
                    font.weight: Font.DemiBold
                }
            }
        }

        Icon {
            anchors.centerIn: parent
            name: "view-column"
            size: 64
            color: Qt.alpha(preview.colorIsDark ? Theme.kanbanOnDark : Theme.textOnSurfaceVariant, 0.5)
        }
    }
}
