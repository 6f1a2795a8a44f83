import QtQuick
import QtQuick.Controls.Material
import Orvella

// "一" … "日" over the seven columns, the weekend in red, and a thin line below.
Item {
    id: header

    required property CalendarWeekColumns columns

    implicitHeight: 32

    Row {
        anchors.fill: parent
        anchors.bottomMargin: 1

        Repeater {
            model: header.columns

            Label {
                required property int index
                required property bool weekend
                readonly property list<string> labels: [qsTr("一"), qsTr("二"), qsTr("三"),
                    qsTr("四"), qsTr("五"), qsTr("六"), qsTr("日")]

                objectName: "weekdayLabel" + index
                width: parent.width / 7
                height: parent.height
                textFormat: Text.PlainText
                text: labels[index]
                color: weekend ? Theme.calendarWeekend : Theme.textPrimary
                font.pixelSize: Theme.fontSizeBody
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.border
    }
}
