#pragma once

#include "screens/statistics/rules/chart_figures.h"

#include <QtQml/qqmlregistration.h>

// What a chart draws, a value that the page's view hands to its two chart items.
struct ChartFiguresForeign
{
    Q_GADGET
    QML_FOREIGN(ChartFigures)
    QML_VALUE_TYPE(chartFigures)
};
