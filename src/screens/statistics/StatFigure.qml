import QtQuick
import Orvella

// A figure of the statistics page: its icon on a rounded square of its colour, the value in
// bold and the label in grey below.
Column {
    id: figure

    property string iconName
    property color color: Theme.statsBlue
    property string value
    property string label

    spacing: Theme.spacingTiny
    Accessible.role: Accessible.StaticText
    Accessible.name: label + " " + value

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40
        height: 40
        radius: Theme.radiusMedium
        color: Qt.alpha(figure.color, 0.1)

        Icon {
            anchors.centerIn: parent
            name: figure.iconName
            size: 22
            color: figure.color
        }
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        textFormat: Text.PlainText
        text: figure.value
        color: Theme.textPrimary
        font.pixelSize: Theme.fontSizeHeading
        font.bold: true
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        textFormat: Text.PlainText
        text: figure.label
        color: Theme.textSecondary
        font.pixelSize: Theme.fontSizeSmall
    }
}
