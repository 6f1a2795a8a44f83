import QtQuick
import QtQuick.Controls.Material
import Orvella

// One day of the week view: a header with the weekday and the day of the month, then every
// to-do of the day in a list that scrolls. The header and each chip pick the day.
Item {
    id: column

    required property int index
    required property string dayNumber
    required property bool today
    required property bool weekend
    required property CalendarDayChips chips
    readonly property list<string> weekdayNames: [qsTr("周一"), qsTr("周二"), qsTr("周三"),
        qsTr("周四"), qsTr("周五"), qsTr("周六"), qsTr("周日")]

    signal picked(int row)

    objectName: "weekColumn" + index

    Rectangle {
        anchors.fill: parent
        visible: column.today
        color: Theme.calendarTodayColumn
    }

    // Lines between the columns: none after Sunday.
    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        visible: column.index < 6
        color: Theme.border
    }

    Item {
        id: header

        objectName: "weekHeader" + column.index
        width: parent.width - 1
        height: 60
        Accessible.role: Accessible.Button
        Accessible.name: column.weekdayNames[column.index] + " " + column.dayNumber
        Accessible.onPressAction: column.picked(column.index)

        Column {
            anchors.centerIn: parent
            spacing: Theme.spacingTiny

            Text {
                objectName: "weekdayName"
                anchors.horizontalCenter: parent.horizontalCenter
                text: column.weekdayNames[column.index]
                textFormat: Text.PlainText
                color: column.weekend ? Theme.calendarWeekend : Theme.calendarWeekdayName
                font.pixelSize: Theme.fontSizeSmall
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 28
                height: 28
                radius: 14
                color: column.today ? Theme.calendarToday : "transparent"

                Text {
                    objectName: "dayNumber"
                    anchors.centerIn: parent
                    text: column.dayNumber
                    textFormat: Text.PlainText
                    color: column.today ? Theme.calendarOnToday : Theme.textPrimary
                    font.pixelSize: Theme.fontSizeMedium
                    font.bold: true
                }
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.border
        }

        TapHandler {
            onTapped: column.picked(column.index)
        }
    }

    ListView {
        id: list

        objectName: "weekChips" + column.index
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width - 1
        topMargin: 4
        bottomMargin: 4
        spacing: Theme.spacingTiny
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: column.chips

        delegate: CalendarWeekChip {
            x: 2
            width: ListView.view.width - 4
            onTapped: () => column.picked(column.index)
        }

        ScrollIndicator.vertical: ScrollIndicator {}
    }
}
