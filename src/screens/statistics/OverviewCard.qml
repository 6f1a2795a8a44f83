import QtQuick
import Orvella

// "总览": the totals of all to-dos, whatever range is selected.
StatisticsCard {
    id: card

    required property StatisticsView stats

    CardHeading {
        text: qsTr("总览")
    }

    Row {
        width: parent.width

        StatFigure {
            objectName: "overviewTotal"
            width: parent.width / 3
            iconName: "check-circle-outline"
            color: Theme.statsBlue
            value: card.stats.totalCount
            label: qsTr("总任务")
        }

        StatFigure {
            objectName: "overviewCompleted"
            width: parent.width / 3
            iconName: "check-circle"
            color: Theme.statsGreen
            value: card.stats.completedTotal
            label: qsTr("已完成")
        }

        StatFigure {
            objectName: "overviewFocus"
            width: parent.width / 3
            iconName: "timer"
            color: Theme.statsOrange
            value: card.stats.focusTotalText
            label: qsTr("总专注")
        }
    }
}
