import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvella

// A short message at the bottom of the window that goes away by itself, optionally with one
// action. A new message replaces the one showing; it draws above dialogs and their dimming.
// A message with an action stays twice as long, and none goes while the pointer rests on it,
// so the action is not missed by a moment and the click does not land beneath instead.
Popup {
    id: message

    property alias text: label.text
    property string actionText
    // Room left below the message, which a page raises to keep it clear of its main button.
    property real clearance: 24

    signal actionTriggered

    function show(text) {
        showWithAction(text, "")
    }

    function showWithAction(text, actionText) {
        label.text = text
        message.actionText = actionText
        open()
        hideTimer.restart()
    }

    objectName: "transientMessage"
    parent: Overlay.overlay
    x: (parent.width - width) / 2
    y: parent.height - height - clearance
    z: 1000
    // Measured on one line apart from the label, whose wrapped size follows this width.
    width: Math.min(parent.width - 32,
                    Math.ceil(oneLine.advanceWidth) + actionButton.implicitWidth + 40)
    contentHeight: Math.max(label.implicitHeight, actionButton.visible ? actionButton.height : 0)
    padding: 14
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        radius: Theme.radiusSmall
        color: Theme.messageBackground

        HoverHandler {
            onHoveredChanged: hovered ? hideTimer.stop() : hideTimer.restart()
        }
    }

    TextMetrics {
        id: oneLine

        font: label.font
        text: label.text
    }

    Label {
        id: label

        textFormat: Text.PlainText
        width: parent.width - (actionButton.visible ? actionButton.width + 8 : 0)
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.messageText
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
    }

    Button {
        id: actionButton

        objectName: "messageActionButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: message.actionText.length > 0
        implicitWidth: visible ? implicitContentWidth + leftPadding + rightPadding : 0
        topInset: 0
        bottomInset: 0
        flat: true
        text: message.actionText
        Material.foreground: Theme.primary
        Accessible.name: text
        // The action runs before the message closes, so what it acts on is still at hand.
        onClicked: {
            message.actionTriggered()
            message.close()
        }
    }

    Timer {
        id: hideTimer

        objectName: "messageTimer"
        interval: message.actionText.length > 0 ? 8000 : 4000
        onTriggered: message.close()
    }
}
