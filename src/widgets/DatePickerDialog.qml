pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvella

// Picks one day between two bounds from a month grid whose weeks start on Monday. Dates are
// yyyy-MM-dd texts. Call openAt(date) to show it; datePicked(date) follows "确定", and
// "取消" or a click outside changes nothing.
Dialog {
    id: dialog

    property alias first: month.first
    property alias last: month.last

    signal datePicked(string date)

    function openAt(date) {
        month.openAt(date)
        open()
    }

    objectName: "datePickerDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 12
    title: month.selectedText
    Material.background: Theme.surface

    onAccepted: dialog.datePicked(month.selected)

    DatePickerMonth {
        id: month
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
                    required property bool selected

                    objectName: day > 0 ? "day_" + date : ""
                    width: 40
                    height: 40
                    enabled: selectable
                    Accessible.name: date
                    Accessible.selected: selected
                    onClicked: month.select(date)

                    background: Rectangle {
                        anchors.centerIn: parent
                        width: 36
                        height: 36
                        radius: 18
                        color: cell.selected ? Theme.primary : "transparent"
                    }

                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: cell.day > 0 ? cell.day : ""
                        color: cell.selected ? "white"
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
            objectName: "datePickerCancelButton"
            text: qsTr("取消")
            flat: true
            Accessible.name: text
            onClicked: dialog.reject()
        }

        Button {
            objectName: "datePickerOkButton"
            text: qsTr("确定")
            flat: true
            Accessible.name: text
            onClicked: dialog.accept()
        }
    }
}
