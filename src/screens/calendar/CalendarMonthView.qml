import QtQuick
import Orvella

// Six weeks of seven days, each cell the same size; the cells stay and change in place when
// the month is paged. Thin lines run between the cells, none right of the last column or
// below the last row.
Item {
    id: view

    required property CalendarMonthCells cells

    signal picked(int row)

    Grid {
        anchors.fill: parent
        columns: 7

        Repeater {
            model: view.cells

            CalendarMonthCell {
                width: parent.width / 7
                height: parent.height / 6
                onPicked: row => view.picked(row)
            }
        }
    }

    Repeater {
        model: 6

        Rectangle {
            required property int index

            x: Math.round(parent.width * (index + 1) / 7) - 1
            width: 1
            height: parent.height
            color: Theme.border
        }
    }

    Repeater {
        model: 5

        Rectangle {
            required property int index

            y: Math.round(parent.height * (index + 1) / 6) - 1
            width: parent.width
            height: 1
            color: Theme.border
        }
    }
}
