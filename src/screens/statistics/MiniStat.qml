import QtQuick
import Orvella

// A figure inside an open tag card: a grey icon, the value in bold, the label in small grey.
Column {
    id: stat

    property string iconName
    property string value
    property string label

    spacing: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: label + " " + value

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: stat.iconName
        size: 18
        color: Theme.statsGrey
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        textFormat: Text.PlainText
        text: stat.value
        color: Theme.textPrimary
        font.pixelSize: Theme.fontSizeMedium
        font.bold: true
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        textFormat: Text.PlainText
        text: stat.label
        color: Theme.textSecondary
        font.pixelSize: Theme.fontSizeCaption
    }
}
