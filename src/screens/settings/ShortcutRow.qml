import QtQuick
import QtQuick.Controls.Material
import Orvella

// One keyboard shortcut of the settings page: what it does, and its keys in a key cap.
Item {
    id: row

    property string keys
    property string action

    implicitHeight: Math.max(actionText.implicitHeight, keyCap.implicitHeight) + 12
    Accessible.role: Accessible.StaticText
    Accessible.name: action + " " + keys

    Label {
        id: actionText

        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: keyCap.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: row.action
        color: Theme.textPrimary
        font.pixelSize: Theme.fontSizeMedium
        wrapMode: Text.Wrap
    }

    Rectangle {
        id: keyCap

        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: keyText.implicitWidth + 16
        implicitHeight: keyText.implicitHeight + 8
        radius: Theme.radiusTiny
        color: Theme.inputBackground
        border.color: Theme.border

        Label {
            id: keyText

            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: row.keys
            color: Theme.textBody
            font.pixelSize: Theme.fontSizeBody
            font.family: "monospace"
        }
    }
}
