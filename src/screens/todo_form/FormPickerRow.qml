import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// A form row that opens a picker: its caption, the current value under it, and an icon at the
// right end. Extra controls placed inside go just before the icon.
ItemDelegate {
    id: row

    property string caption
    property string value
    property string iconName
    default property alias trailing: trailingRow.data

    Layout.fillWidth: true
    horizontalPadding: 12
    Accessible.name: caption + " " + value

    background: Rectangle {
        radius: 8
        color: row.down ? Theme.border : Theme.inputBackground
    }

    contentItem: RowLayout {
        spacing: 8

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Label {
                text: row.caption
                color: Theme.textSecondary
                font.pixelSize: 12
                Layout.fillWidth: true
            }

            Label {
                objectName: row.objectName + "Value"
                text: row.value
                color: Theme.textPrimary
                font.pixelSize: 15
                Layout.fillWidth: true
            }
        }

        Row {
            id: trailingRow

            Layout.alignment: Qt.AlignVCenter
        }

        Icon {
            name: row.iconName
            Layout.alignment: Qt.AlignVCenter
        }
    }
}
