import QtQuick
import Orvella

// The heading of a statistics card, with an icon in front when it has one.
Row {
    id: heading

    property string iconName
    property color iconColor: Theme.primary
    property string text

    spacing: Theme.spacingSmall

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        visible: heading.iconName.length > 0
        name: heading.iconName
        size: 20
        color: heading.iconColor
    }

    Text {
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: heading.text
        color: Theme.textPrimary
        font.pixelSize: Theme.fontSizeTitle
        font.bold: true
    }
}
