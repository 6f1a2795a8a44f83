import QtQuick
import Orvella

// Six weeks of seven days, each cell the same size; the cells stay and change in place when
// the month is paged.
Grid {
    id: grid

    required property CalendarMonthCells cells

    signal picked(int row)

    columns: 7

    Repeater {
        model: grid.cells

        CalendarMonthCell {
            width: parent.width / 7
            height: parent.height / 6
            onPicked: row => grid.picked(row)
        }
    }
}
