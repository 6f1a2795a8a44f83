import QtQuick
import Orvella

// A small figure of a completed entry: its icon, the value, and the label in small grey type
// under it, on a background of its colour.
Rectangle {
    id: chip

    property string iconName
    property color tint: Theme.statsOrange
    property string value
    property string label

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 8
    radius: Theme.radiusSmall
    color: Qt.alpha(chip.tint, 0.1)
    Accessible.role: Accessible.StaticText
    Accessible.name: label + " " + value

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: chip.iconName
            size: 16
            color: chip.tint
        }

        Column {
            Text {
                textFormat: Text.PlainText
                text: chip.value
                color: Theme.textPrimary
                font.pixelSize: Theme.fontSizeSmall
                font.bold: true
            }

            Text {
                textFormat: Text.PlainText
                text: chip.label
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSizeTiny
            }
        }
    }
}
