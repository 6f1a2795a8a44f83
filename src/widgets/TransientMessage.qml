import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvella

// A short message at the bottom of the window that goes away by itself.
Popup {
    id: message

    property alias text: label.text

    function show(text) {
        label.text = text
        open()
        hideTimer.restart()
    }

    objectName: "transientMessage"
    parent: Overlay.overlay
    x: (parent.width - width) / 2
    y: parent.height - height - 24
    width: Math.min(parent.width - 32, label.implicitWidth + 32)
    padding: 14
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        radius: 8
        color: Theme.messageBackground
    }

    Label {
        id: label

        width: parent.width
        color: Theme.messageText
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
    }

    Timer {
        id: hideTimer

        interval: 4000
        onTriggered: message.close()
    }
}
