import QtQuick
import Orvella

// Monday to Sunday side by side, each column the same width; the columns stay and change in
// place when the week is paged.
Row {
    id: week

    required property CalendarWeekColumns columns

    signal picked(int row)

    Repeater {
        model: week.columns

        CalendarWeekColumn {
            width: parent.width / 7
            height: parent.height
            onPicked: row => week.picked(row)
        }
    }
}
