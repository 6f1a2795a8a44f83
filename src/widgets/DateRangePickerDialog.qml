pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// Picks a span of days between two bounds on the date picker's month grid: a click picks the
// start, the next one on or after it the end, one before it a new start. Dates are yyyy-MM-dd
// texts. openWith(start, end) shows the span on the end's month; rangePicked(start, end)
// follows "确定" (a start alone is a span of one day); "取消" or a click outside changes nothing.
Dialog {
    id: dialog

    property alias first: month.first
    property alias last: month.last

    signal rangePicked(string start, string end)

    function openWith(start, end) {
        selection.reset(start, end)
        month.openAt(end)
        open()
    }

    objectName: "dateRangePickerDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 12
    Material.background: Theme.surface

    onAccepted: dialog.rangePicked(selection.start, selection.lastDay)

    DateRangeSelection {
        id: selection
    }

    DatePickerMonth {
        id: month

        rangeStart: selection.start
        rangeEnd: selection.end
    }

    header: Column {
        topPadding: 20
        leftPadding: 24
        rightPadding: 24
        spacing: Theme.spacingTiny

        Label {
            textFormat: Text.PlainText
            text: qsTr("选择日期范围")
            color: Theme.textSecondary
            font.pixelSize: Theme.fontSizeBody
        }

        Label {
            objectName: "rangeSpanText"
            textFormat: Text.PlainText
            text: selection.spanText
            color: Theme.textPrimary
            font.pixelSize: Theme.fontSizeHeadline
            font.weight: Font.Medium
        }
    }

    ColumnLayout {
        spacing: Theme.spacingTiny

        RowLayout {
            Layout.fillWidth: true

            IconButton {
                objectName: "previousMonthButton"
                iconName: "chevron-left"
                tip: qsTr("上个月")
                enabled: month.hasPreviousMonth
                onClicked: month.showPreviousMonth()
            }

            Label {
                objectName: "monthTitle"
                textFormat: Text.PlainText
                text: month.monthTitle
                color: Theme.textPrimary
                font.pixelSize: Theme.fontSizeTitle
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }

            IconButton {
                objectName: "nextMonthButton"
                iconName: "chevron-right"
                tip: qsTr("下个月")
                enabled: month.hasNextMonth
                onClicked: month.showNextMonth()
            }
        }

        Grid {
            columns: 7
            Layout.alignment: Qt.AlignHCenter

            Repeater {
                model: month.weekdayLabels

                Label {
                    required property string modelData

                    width: 40
                    height: 32
                    textFormat: Text.PlainText
                    text: modelData
                    color: Theme.textSecondary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            Repeater {
                model: month

                AbstractButton {
                    id: cell

                    required property int day
                    required property string date
                    required property bool selectable
                    required property bool inRange
                    required property bool isRangeStart
                    required property bool isRangeEnd

                    readonly property bool isEnd: isRangeStart || isRangeEnd

                    objectName: day > 0 ? "day_" + date : ""
                    width: 40
                    height: 40
                    enabled: selectable
                    Accessible.name: cell.date
                    Accessible.selected: cell.inRange
                    onClicked: selection.pick(cell.date)

                    background: Item {
                        // The band that joins the days of the span, cut at its two ends.
                        Rectangle {
                            x: cell.isRangeStart ? parent.width / 2 : 0
                            anchors.verticalCenter: parent.verticalCenter
                            width: cell.isRangeStart && cell.isRangeEnd ? 0
                                 : cell.isEnd ? parent.width / 2 : parent.width
                            height: 36
                            visible: cell.inRange
                            color: Theme.rangeBand
                        }

                        Rectangle {
                            anchors.centerIn: parent
                            width: 36
                            height: 36
                            radius: 18
                            visible: cell.isEnd
                            color: Theme.primary
                        }
                    }

                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: cell.day > 0 ? cell.day : ""
                        color: cell.isEnd ? Theme.rangeEndText
                             : cell.enabled ? Theme.textPrimary : Theme.textHint
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }

    footer: DialogButtonBox {
        Material.background: "transparent"

        Button {
            objectName: "rangePickerCancelButton"
            text: qsTr("取消")
            flat: true
            Accessible.name: text
            onClicked: dialog.reject()
        }

        Button {
            objectName: "rangePickerOkButton"
            text: qsTr("确定")
            flat: true
            enabled: selection.start.length > 0
            Accessible.name: text
            onClicked: dialog.accept()
        }
    }
}
