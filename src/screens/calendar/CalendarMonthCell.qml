import QtQuick
import Orvella

// One day of the month view: its number, its first three to-dos as chips and "+n" for the
// rest. What does not fit is cut off; the whole cell picks its day. The lines between the
// cells belong to the view.
Rectangle {
    id: cell

    required property int index
    required property string dayNumber
    required property bool today
    required property bool inMonth
    required property int chipCount
    required property string chip0Title
    required property color chip0Color
    required property bool chip0Done
    required property string chip1Title
    required property color chip1Color
    required property bool chip1Done
    required property string chip2Title
    required property color chip2Color
    required property bool chip2Done
    required property string moreText

    signal picked(int row)

    objectName: "monthCell" + index
    clip: true
    color: today ? Theme.calendarTodayCell : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: dayNumber
    Accessible.onPressAction: cell.picked(cell.index)

    Column {
        x: 2
        y: 2
        width: parent.width - 5
        spacing: 2

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 18
            height: 18
            radius: 9
            color: cell.today ? Theme.calendarToday : "transparent"

            Text {
                objectName: "dayNumber"
                anchors.centerIn: parent
                text: cell.dayNumber
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontSizeCaption
                font.bold: cell.today
                color: cell.today ? Theme.calendarOnToday
                     : cell.inMonth ? Theme.textPrimary
                     : Theme.calendarOtherMonthDay
            }
        }

        CalendarMonthChip {
            objectName: "monthChip0"
            width: parent.width
            visible: cell.chipCount > 0
            title: cell.chip0Title
            todoColor: cell.chip0Color
            done: cell.chip0Done
        }

        CalendarMonthChip {
            objectName: "monthChip1"
            width: parent.width
            visible: cell.chipCount > 1
            title: cell.chip1Title
            todoColor: cell.chip1Color
            done: cell.chip1Done
        }

        CalendarMonthChip {
            objectName: "monthChip2"
            width: parent.width
            visible: cell.chipCount > 2
            title: cell.chip2Title
            todoColor: cell.chip2Color
            done: cell.chip2Done
        }

        Text {
            objectName: "moreText"
            x: 2
            visible: cell.moreText.length > 0
            text: cell.moreText
            textFormat: Text.PlainText
            color: Theme.calendarMoreText
            font.pixelSize: Theme.fontSizeTiny
            lineHeight: 0.9
        }
    }

    TapHandler {
        onTapped: cell.picked(cell.index)
    }
}
