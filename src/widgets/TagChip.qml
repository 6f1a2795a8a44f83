import QtQuick
import QtQuick.Controls.Material
import Orvella

// A light blue chip of one tag of the form, with a close mark that asks to remove it.
Rectangle {
    id: chip

    property string tag

    signal removeClicked

    implicitWidth: row.implicitWidth + 16
    implicitHeight: 32
    radius: Theme.radiusLarge
    color: Theme.formChip

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 2

        Text {
            textFormat: Text.PlainText
            text: TextBounds.shown(chip.tag)
            color: Theme.textPrimary
            font.pixelSize: Theme.fontSizeBody
            anchors.verticalCenter: parent.verticalCenter
        }

        ToolButton {
            objectName: "removeTag_" + chip.tag
            width: 24
            height: 24
            padding: 0
            Accessible.name: qsTr("删除标签 %1").arg(TextBounds.shown(chip.tag))
            anchors.verticalCenter: parent.verticalCenter
            onClicked: chip.removeClicked()

            contentItem: Icon {
                name: "close"
                size: 16
            }
        }
    }
}
