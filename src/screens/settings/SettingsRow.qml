import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// One row of a settings card: icon, title with optional subtitle, and a trailing item.
RowLayout {
    id: row

    property string iconName
    property string title
    property string subtitle
    default property alias trailing: trailingSlot.data

    spacing: Theme.spacing

    Icon {
        name: row.iconName
        color: Theme.primary
        Layout.preferredWidth: 24
    }

    ColumnLayout {
        spacing: 2
        Layout.fillWidth: true

        Label {
            textFormat: Text.PlainText
            text: row.title
            color: Theme.textPrimary
            font.pixelSize: Theme.fontSizeLarge
            font.weight: Font.Medium
            Layout.fillWidth: true
        }

        Label {
            visible: row.subtitle.length > 0
            textFormat: Text.PlainText
            text: row.subtitle
            color: Theme.textSecondary
            font.pixelSize: Theme.fontSizeSmall
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }

    Item {
        id: trailingSlot

        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
    }
}
