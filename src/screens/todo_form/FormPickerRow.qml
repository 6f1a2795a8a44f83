import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// A form row that opens a picker: its caption, the current value under it, and an icon at the
// right end. With an actionText, a text button just before the icon offers a second action.
ItemDelegate {
    id: row

    property string caption
    property string value
    property string iconName
    property string actionText

    signal actionClicked

    Layout.fillWidth: true
    horizontalPadding: 12
    Accessible.name: caption + " " + value

    background: Rectangle {
        radius: Theme.radiusSmall
        color: row.down ? Theme.border : Theme.inputBackground
    }

    contentItem: RowLayout {
        spacing: Theme.spacingSmall

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Label {
                textFormat: Text.PlainText
                text: row.caption
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSizeSmall
                Layout.fillWidth: true
            }

            Label {
                objectName: row.objectName + "Value"
                textFormat: Text.PlainText
                text: row.value
                color: Theme.textPrimary
                font.pixelSize: Theme.fontSizeLarge
                Layout.fillWidth: true
            }
        }

        Row {
            Layout.alignment: Qt.AlignVCenter

            Button {
                objectName: row.objectName + "Action"
                visible: row.actionText.length > 0
                text: row.actionText
                flat: true
                Accessible.name: text
                onClicked: row.actionClicked()
            }
        }

        Icon {
            name: row.iconName
            Layout.alignment: Qt.AlignVCenter
        }
    }
}
