import QtQuick
import Orvella

// A card with one chart under its heading.
StatisticsCard {
    id: card

    property alias iconName: heading.iconName
    property alias iconColor: heading.iconColor
    property alias title: heading.text
    property alias figures: chart.figures
    property alias chartName: chart.objectName

    CardHeading {
        id: heading
    }

    StatisticsChart {
        id: chart

        width: parent.width
        height: 200
        barColor: Theme.primary
        lineColor: Theme.statsGreen
        gridColor: Theme.chartGrid
        labelColor: Theme.chartLabel
        tooltipColor: Theme.chartTooltip
        tooltipTextColor: Theme.chartTooltipText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSizeTiny
        Accessible.role: Accessible.Chart
        Accessible.name: card.title
    }
}
