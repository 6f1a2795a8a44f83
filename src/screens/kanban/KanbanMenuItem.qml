import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvella

// A menu entry of the board: an icon before its text.
MenuItem {
    id: item

    property string iconName

    Accessible.name: text

    contentItem: Row {
        spacing: Theme.spacingMedium

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: item.iconName
            size: 20
            color: Theme.textSecondary
        }

        Label {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: item.text
            color: Theme.textPrimary
        }
    }
}
