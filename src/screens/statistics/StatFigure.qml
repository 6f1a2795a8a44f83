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

    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: label + " " + value

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40
        height: 40
        radius: 10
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
        font.pixelSize: 18
        font.bold: true
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        textFormat: Text.PlainText
        text: figure.label
        color: Theme.textSecondary
        font.pixelSize: 12
    }
}
