import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// One keyboard shortcut of the settings page: what it does, and its keys in a key cap.
RowLayout {
    id: row

    property string keys
    property string action

    spacing: 12
    Accessible.role: Accessible.StaticText
    Accessible.name: action + " " + keys

    Label {
        text: row.action
        color: Theme.textPrimary
        font.pixelSize: 14
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    Rectangle {
        implicitWidth: keyText.implicitWidth + 16
        implicitHeight: keyText.implicitHeight + 8
        radius: 6
        color: Theme.inputBackground
        border.color: Theme.border

        Label {
            id: keyText

            anchors.centerIn: parent
            text: row.keys
            color: Theme.textBody
            font.pixelSize: 13
            font.family: "monospace"
        }
    }
}
