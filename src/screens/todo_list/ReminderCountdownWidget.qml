import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The reminder line of a card: a live countdown to today's reminder, or the reminder's time
// of day. It reads its text again every second while it exists, and on every change of the
// store.
RowLayout {
    id: line

    property string todoId
    // Counted up by every refresh, so the text is read again while it stays bound to todoId
    // (a reused card gets another to-do).
    property int revision: 0
    readonly property var texts: revision >= 0 ? TodoCardTexts.reminderLine(todoId) : ({})

    function refresh() {
        ++revision
    }

    objectName: "reminderLine"
    spacing: 4

    Timer {
        interval: 1000
        running: line.visible
        repeat: true
        onTriggered: line.refresh()
    }

    Connections {
        target: TodoProvider

        function onChanged() {
            line.refresh()
        }
    }

    Icon {
        name: "alarm"
        size: 14
        color: line.texts.color ?? Theme.textHint
    }

    Label {
        objectName: "reminderLineText"
        text: line.texts.text ?? ""
        color: line.texts.color ?? Theme.textHint
        font.pixelSize: 12
        font.bold: true
        Layout.fillWidth: true
    }
}
