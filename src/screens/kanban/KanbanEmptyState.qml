import QtQuick
import QtQuick.Controls.Material
import Orvella

// What a board panel shows while it has nothing to list: a large icon, a text and optionally a
// smaller hint, centred in the room it is given. Anchored rather than laid out, so the texts
// keep to the middle whatever width the panel's layout hands over.
Item {
    id: empty

    property string iconName
    property string text
    property string hint

    Column {
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: Theme.spacingSmall

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: empty.iconName
            size: 64
            color: Qt.alpha(Theme.outline, 0.6)
        }

        Label {
            objectName: "emptyText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: empty.text
            color: Theme.textSecondary
            font.pixelSize: Theme.fontSizeTitle
        }

        Label {
            objectName: "emptyHint"
            width: parent.width
            visible: empty.hint.length > 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: empty.hint
            color: Theme.textHint
            font.pixelSize: Theme.fontSizeBody
        }
    }
}
