import QtQuick
import Orvella

// Says what was just deleted and offers "撤销" for as long as the message shows; Ctrl+Z
// meanwhile does the same. A message that goes without being used reports expired().
Item {
    id: undo

    readonly property bool showing: message.opened

    signal undoRequested
    signal expired

    function offer(text) {
        message.showWithAction(text, qsTr("撤销"))
    }

    function takeBack() {
        message.close()
        undo.undoRequested()
    }

    TransientMessage {
        id: message

        objectName: "undoMessage"
        onActionTriggered: undo.undoRequested()
        onClosed: undo.expired()
    }

    Shortcut {
        objectName: "undoShortcut"
        sequence: "Ctrl+Z"
        enabled: undo.showing
        onActivated: undo.takeBack()
    }
}
