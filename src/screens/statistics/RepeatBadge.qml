import QtQuick
import Orvella

// The blue badge of a repeating to-do: how many days it was done on.
Rectangle {
    id: badge

    property string text
    property bool showsIcon: true

    implicitWidth: row.implicitWidth + 12
    implicitHeight: 22
    radius: 11
    color: Qt.alpha(Theme.statsBlue, 0.1)

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 2

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: badge.showsIcon
            name: "repeat"
            size: 14
            color: Theme.statsBlue
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: badge.text
            color: Theme.statsBlue
            font.pixelSize: Theme.fontSizeSmall
            font.bold: true
        }
    }
}
