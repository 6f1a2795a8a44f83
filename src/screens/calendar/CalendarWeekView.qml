import QtQuick
import Orvella

// Monday to Sunday side by side, each column the same width; the columns stay and change in
// place when the week is paged. The page opens on the month, so the columns are built the
// first time the week is shown, and then stay.
Row {
    id: week

    required property CalendarWeekColumns columns
    property bool built: visible

    signal picked(int row)

    onVisibleChanged: {
        if (visible)
            built = true
    }

    Repeater {
        model: week.built ? week.columns : null

        CalendarWeekColumn {
            width: parent.width / 7
            height: parent.height
            onPicked: row => week.picked(row)
        }
    }
}
