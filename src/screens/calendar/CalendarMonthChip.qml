import QtQuick
import Orvella

// A to-do in a month cell: one line of its title on its colour, dimmed and struck through on a
// day it is done.
Rectangle {
    id: chip

    property string title
    property color todoColor
    property bool done

    implicitHeight: 14
    radius: 3
    color: Qt.alpha(chip.todoColor, chip.done ? Theme.calendarDoneChipOpacity
                                              : Theme.calendarMonthChipOpacity)

    Text {
        anchors.fill: parent
        anchors.leftMargin: 3
        anchors.rightMargin: 2
        text: chip.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.fontSizeTiny
        font.strikeout: chip.done
        color: chip.done ? Theme.calendarDoneText : Theme.calendarChipText
    }
}
