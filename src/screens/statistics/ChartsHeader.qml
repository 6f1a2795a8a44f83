import QtQuick
import Orvella

// Everything of the charts tab above the completed to-dos: the overview, the range selector,
// the range's totals, both charts and the head of the completed card. The list takes it as its
// header, and a header can take nothing from outside its own component, so it holds the page's
// range and figures, the list's rows and the range picker itself.
Column {
    id: header

    readonly property alias stats: statsView
    readonly property alias completedTodos: completedModel
    // Built when first asked for, so opening the page does not pay for the month grid.
    property DateRangePickerDialog rangePicker: null

    function pickCustomRange() {
        if (!rangePicker)
            rangePicker = rangePickerComponent.createObject(header)
        rangePicker.last = statsView.today
        rangePicker.openWith(statsView.customStart, statsView.customEnd)
    }

    topPadding: Theme.spacing
    spacing: Theme.spacing

    OverviewCard {
        x: Theme.spacing
        width: header.width - 2 * Theme.spacing
        stats: statsView
    }

    Text {
        x: Theme.spacing
        textFormat: Text.PlainText
        text: qsTr("趋势分析")
        color: Theme.textPrimary
        font.pixelSize: Theme.fontSizeTitle
        font.bold: true
    }

    RangeChips {
        x: Theme.spacing
        width: header.width - 2 * Theme.spacing
        stats: statsView
        onCustomRangeRequested: header.pickCustomRange()
    }

    SummaryCard {
        x: Theme.spacing
        width: header.width - 2 * Theme.spacing
        stats: statsView
    }

    ChartCard {
        x: Theme.spacing
        width: header.width - 2 * Theme.spacing
        chartName: "focusChart"
        iconName: "timer"
        iconColor: Theme.primary
        title: qsTr("专注时间")
        figures: statsView.focusChart
    }

    ChartCard {
        x: Theme.spacing
        width: header.width - 2 * Theme.spacing
        chartName: "completedChart"
        iconName: "check-circle"
        iconColor: Theme.statsGreen
        title: qsTr("完成任务数")
        figures: statsView.completedChart
    }

    CardSlice {
        x: Theme.spacing
        width: header.width - 2 * Theme.spacing
        height: 56
        first: true

        CardHeading {
            x: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            iconName: "list-box-outline"
            iconColor: Theme.statsGreen
            text: qsTr("已完成任务详情")
        }

        Rectangle {
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            width: badgeText.implicitWidth + 16
            height: 24
            radius: Theme.radius
            color: Qt.alpha(Theme.statsGreen, 0.1)

            Text {
                id: badgeText

                objectName: "completedCountBadge"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: completedModel.countText
                color: Theme.statsGreen
                font.pixelSize: Theme.fontSizeSmall
                font.bold: true
            }
        }
    }

    StatisticsView {
        id: statsView

        store: TodoProvider
    }

    CompletedTodoModel {
        id: completedModel

        store: TodoProvider
    }

    Component {
        id: rangePickerComponent

        DateRangePickerDialog {
            first: "2020-01-01"
            onRangePicked: (start, end) => statsView.setCustomRange(start, end)
        }
    }
}
