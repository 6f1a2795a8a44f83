import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// The reminder line of a card: a live countdown to today's reminder, or the reminder's time
// of day. It reads the clock again every second while it is shown.
RowLayout {
    id: line

    required property string todoId
    readonly property color tint: {
        switch (view.state) {
        case ReminderLine.NotDueToday:
            return Theme.reminderNotDueToday
        case ReminderLine.Imminent:
            return Theme.reminderImminent
        case ReminderLine.Soon:
            return Theme.reminderSoon
        case ReminderLine.Later:
            return Theme.reminderLater
        default:
            return Theme.reminderPassed
        }
    }

    objectName: "reminderLine"
    spacing: Theme.spacingTiny

    ReminderLineView {
        id: view

        objectName: "reminderLineView"
        store: TodoProvider
        todoId: line.todoId
        shown: line.visible
    }

    Icon {
        name: "alarm"
        size: 14
        color: line.tint
    }

    Label {
        objectName: "reminderLineText"
        textFormat: Text.PlainText
        text: view.text
        color: line.tint
        font.pixelSize: Theme.fontSizeSmall
        // Only a running countdown is bold; the time of another day and a passed reminder
        // are plain.
        font.bold: view.state !== ReminderLine.NotDueToday && view.state !== ReminderLine.Passed
        Layout.fillWidth: true
    }
}
