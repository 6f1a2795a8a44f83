import QtQuick
import QtQuick.Controls
import Orvella

// A small grey chip with an icon and a line of text, on an archived card.
Rectangle {
    id: chip

    property string iconName
    property alias text: label.text

    implicitWidth: row.implicitWidth + 12
    implicitHeight: 22
    radius: Theme.radiusTiny
    color: Theme.inputBackground

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 3

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: chip.iconName
            size: 14
            color: Theme.textOnSurfaceVariant
        }

        Label {
            id: label

            objectName: "chipText"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.textOnSurfaceVariant
            font.pixelSize: Theme.fontSizeSmall
        }
    }
}
