import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The "添加分组" card in the wide gap after the last column.
ItemDelegate {
    objectName: "addColumnCard"
    height: 96
    Accessible.name: qsTr("添加分组")

    background: Rectangle {
        radius: Theme.radius
        color: Qt.alpha(Theme.surface, 0.7)
        border.width: 1
        border.color: Theme.kanbanSwatchBorder
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacingTiny

        Icon {
            name: "plus-circle-outline"
            size: 28
            color: Theme.primary
            Layout.alignment: Qt.AlignHCenter
        }

        Label {
            textFormat: Text.PlainText
            text: qsTr("添加分组")
            color: Theme.primary
            font.weight: Font.Medium
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
