import QtQuick
import Orvella

// Says what was just deleted and offers "撤销" for as long as the message shows; Ctrl+Z
// meanwhile does the same, even over an open panel. A plain message may take its place, and
// then nothing is offered. A message that goes without being used reports expired().
Item {
    id: undo

    readonly property bool showing: message.opened
    // The showing message offers "撤销".
    property bool offering

    signal undoRequested
    signal expired

    function offer(text) {
        undo.offering = true
        message.showWithAction(text, qsTr("撤销"))
    }

    function say(text) {
        undo.offering = false
        message.show(text)
    }

    function takeBack() {
        undo.offering = false
        undo.undoRequested()
        message.close()
    }

    TransientMessage {
        id: message

        objectName: "undoMessage"
        onActionTriggered: {
            undo.offering = false
            undo.undoRequested()
        }
        onClosed: undo.expired()
    }

    // The message draws above panels and dialogs, so its shortcut reaches past them too; a
    // text field keeps Ctrl+Z for its own undo. A page's message still fading out under the
    // next page leaves Ctrl+Z to that page's.
    Shortcut {
        objectName: "undoShortcut"
        sequence: "Ctrl+Z"
        context: Qt.ApplicationShortcut
        enabled: undo.showing && undo.offering && undo.visible
        onActivated: undo.takeBack()
    }
}
