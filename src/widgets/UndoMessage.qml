import QtQuick
import Orvella

// Says what was just deleted and offers "撤销" while the message shows. Ctrl+Z undoes the
// latest deletion of the page in view, also over an open panel and after the message has gone.
// A plain message may take the message's place; what can be undone stays.
Item {
    id: undo

    // The page has a deletion to take back.
    property bool canUndo
    property alias clearance: message.clearance

    signal undoRequested

    function offer(text) {
        message.showWithAction(text, qsTr("撤销"))
    }

    function say(text) {
        message.show(text)
    }

    function takeBack() {
        undo.undoRequested()
        message.close()
    }

    TransientMessage {
        id: message

        objectName: "undoMessage"
        onActionTriggered: undo.undoRequested()
    }

    // The message draws above panels and dialogs, so its shortcut reaches past them too; a
    // text field keeps Ctrl+Z for its own undo. Only the page in view answers it: one covered
    // by the next page is hidden.
    Shortcut {
        objectName: "undoShortcut"
        sequence: "Ctrl+Z"
        context: Qt.ApplicationShortcut
        enabled: undo.canUndo && undo.visible
        onActivated: undo.takeBack()
    }
}
