import QtQuick
import QtQuick.Controls.Material
import Orvella

// The range selector: three single-choice chips and the custom chip, which asks for a span.
Flow {
    id: chips

    required property StatisticsView stats

    signal customRangeRequested

    spacing: Theme.spacingSmall

    SelectableChip {
        objectName: "weekChip"
        text: qsTr("近7天")
        showsCheck: false
        selected: chips.stats.selectedRange === StatisticsView.Week
        onClicked: chips.stats.selectRange(StatisticsView.Week)
    }

    SelectableChip {
        objectName: "monthChip"
        text: qsTr("近30天")
        showsCheck: false
        selected: chips.stats.selectedRange === StatisticsView.Month
        onClicked: chips.stats.selectRange(StatisticsView.Month)
    }

    SelectableChip {
        objectName: "yearChip"
        text: qsTr("近12月")
        showsCheck: false
        selected: chips.stats.selectedRange === StatisticsView.Year
        onClicked: chips.stats.selectRange(StatisticsView.Year)
    }

    AbstractButton {
        id: customChip

        readonly property bool selected: chips.stats.selectedRange === StatisticsView.Custom

        objectName: "customChip"
        text: selected ? chips.stats.customChipSpan : qsTr("自定义")
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: 32
        leftPadding: 8
        rightPadding: 12
        Accessible.name: text
        onClicked: chips.customRangeRequested()

        background: Rectangle {
            radius: Theme.radiusLarge
            // Unselected, the same fill as the other three chips.
            color: customChip.selected ? Qt.alpha(Theme.primary, 0.1) : Theme.inputBackground
            border.width: customChip.selected ? 0 : 1
            border.color: Theme.border
        }

        contentItem: Row {
            spacing: Theme.spacingTiny

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "calendar-range"
                size: 18
                color: customChip.selected ? Theme.primary : Theme.statsGrey
            }

            Text {
                objectName: "customChipText"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: customChip.text
                color: customChip.selected ? Theme.primary : Theme.textBody
                font.pixelSize: Theme.fontSizeBody
            }
        }
    }
}
