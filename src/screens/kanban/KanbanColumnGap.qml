import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The place before a column, or after the last one, where a dragged column can be dropped.
// The one after the last column is wide and always carries the "添加分组" card.
Item {
    id: gap

    property bool hovered
    property bool last

    signal addColumnClicked

    implicitWidth: last ? 280 : (hovered ? 80 : 12)

    Rectangle {
        anchors.fill: parent
        radius: 12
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

    ItemDelegate {
        objectName: "addColumnCard"
        x: 0
        y: 0
        width: parent.width
        height: 96
        visible: gap.last
        Accessible.name: qsTr("添加分组")
        onClicked: gap.addColumnClicked()

        background: Rectangle {
            radius: 12
            color: Qt.alpha(Theme.surface, 0.7)
            border.width: 1
            border.color: Theme.kanbanSwatchBorder
        }

        contentItem: ColumnLayout {
            spacing: 4

            Icon {
                name: "plus-circle-outline"
                size: 28
                color: Theme.primary
                Layout.alignment: Qt.AlignHCenter
            }

            Label {
                text: qsTr("添加分组")
                color: Theme.primary
                font.weight: Font.Medium
                Layout.alignment: Qt.AlignHCenter
            }
        }
    }
}
