import QtQuick
import QtQuick.Controls.Material
import Orvella

// The to-dos laid out over a month or a week. Tapping a day or one of its to-dos selects that
// day on the home screen and closes the page; the back arrow closes it without a change.
Page {
    id: page

    signal back

    function pickMonthCell(row: int) {
        calendarPage.pickMonthCell(row)
        page.back()
    }

    function pickWeekColumn(row: int) {
        calendarPage.pickWeekColumn(row)
        page.back()
    }

    objectName: "calendarScreen"
    background: Rectangle { color: Theme.surface }
    header: CalendarTopBar {
        calendar: calendarPage
        onBack: page.back()
    }

    CalendarPage {
        id: calendarPage

        objectName: "calendarPage"
        store: TodoProvider
    }

    Column {
        anchors.fill: parent

        CalendarWeekdayHeader {
            id: weekdayHeader

            objectName: "weekdayHeader"
            width: parent.width
            columns: calendarPage.weekColumns
        }

        CalendarGestureArea {
            objectName: "calendarBody"
            width: parent.width
            height: parent.height - weekdayHeader.height
            clip: true
            onPaged: steps => calendarPage.page(steps)

            CalendarMonthView {
                anchors.fill: parent
                visible: !calendarPage.weekView
                cells: calendarPage.monthCells
                onPicked: row => page.pickMonthCell(row)
            }

            CalendarWeekView {
                anchors.fill: parent
                visible: calendarPage.weekView
                columns: calendarPage.weekColumns
                onPicked: row => page.pickWeekColumn(row)
            }
        }
    }
}
