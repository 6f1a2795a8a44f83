import QtQuick
import Orvella

// A to-do in a week column: its title in up to two lines on its colour and its reminder time
// below; dimmed and struck through on a day it is done.
Rectangle {
    id: chip

    required property string todoId
    required property string title
    required property color todoColor
    required property bool done
    required property string reminderText

    signal tapped

    objectName: "weekChip"
    implicitHeight: content.implicitHeight + 8
    radius: Theme.radiusMini
    color: Qt.alpha(chip.todoColor, chip.done ? Theme.calendarDoneChipOpacity
                                              : Theme.calendarWeekChipOpacity)
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: chip.tapped()

    Column {
        id: content

        x: 4
        y: 4
        width: parent.width - 8
        spacing: 1

        Text {
            objectName: "chipTitle"
            width: parent.width
            text: chip.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSizeCaption
            font.strikeout: chip.done
            color: chip.done ? Theme.calendarDoneWeekTitle : Theme.calendarChipText
        }

        Text {
            objectName: "chipTime"
            visible: chip.reminderText.length > 0
            text: chip.reminderText
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontSizeMini
            color: chip.done ? Theme.calendarDoneText : Theme.calendarReminderText
        }
    }

    TapHandler {
        onTapped: chip.tapped()
    }
}
