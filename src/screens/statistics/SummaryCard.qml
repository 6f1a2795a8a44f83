import QtQuick
import Orvella

// The totals of the selected range under its title, on a card tinted with the primary colour.
Rectangle {
    id: card

    required property StatisticsView stats
    readonly property string rangeTitle: {
        switch (stats.selectedRange) {
        case StatisticsView.Week:
            return qsTr("最近7天")
        case StatisticsView.Month:
            return qsTr("最近30天")
        case StatisticsView.Year:
            return qsTr("最近12个月")
        default:
            return stats.customRangeTitle
        }
    }

    implicitHeight: column.implicitHeight + 2 * Theme.spacing
    radius: Theme.radius
    color: Qt.alpha(Theme.primary, 0.05)
    border.color: Qt.alpha(Theme.primary, 0.15)

    Column {
        id: column

        x: Theme.spacing
        y: Theme.spacing
        width: card.width - 2 * Theme.spacing
        spacing: Theme.spacingMedium

        Row {
            spacing: Theme.spacingSmall

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "calendar-blank"
                size: 18
                color: Theme.primary
            }

            Text {
                objectName: "rangeTitle"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: card.rangeTitle
                color: Theme.textPrimary
                font.pixelSize: Theme.fontSizeLarge
                font.bold: true
            }
        }

        Row {
            width: parent.width

            StatFigure {
                objectName: "rangeCreated"
                width: parent.width / 3
                iconName: "checkbox-marked-circle-plus-outline"
                color: Theme.statsBlue
                value: card.stats.createdCount
                label: qsTr("新建任务")
            }

            StatFigure {
                objectName: "rangeCompleted"
                width: parent.width / 3
                iconName: "check-circle"
                color: Theme.statsGreen
                value: card.stats.rangeCompletedCount
                label: qsTr("完成任务")
            }

            StatFigure {
                objectName: "rangeFocus"
                width: parent.width / 3
                iconName: "timer"
                color: Theme.statsOrange
                value: card.stats.rangeFocusText
                label: qsTr("专注时间")
            }
        }
    }
}
