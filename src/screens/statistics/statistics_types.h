#pragma once

#include "screens/statistics/rules/chart_figures.h"
#include "screens/statistics/rules/completed_todo_model.h"
#include "screens/statistics/rules/statistics_view.h"
#include "screens/statistics/rules/tag_card_model.h"

#include <QtQml/qqml.h>

// The statistics page's view objects live in the core, where their tests run without a GUI;
// these make them QML types that qmllint and the QML compiler can see. Each is given its
// store through its required `store` property.

struct StatisticsViewForeign
{
    Q_GADGET
    QML_FOREIGN(StatisticsView)
    QML_NAMED_ELEMENT(StatisticsView)
};

struct CompletedTodoModelForeign
{
    Q_GADGET
    QML_FOREIGN(CompletedTodoModel)
    QML_NAMED_ELEMENT(CompletedTodoModel)
};

struct TagCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(TagCardModel)
    QML_NAMED_ELEMENT(TagCardModel)
};

struct ChartFiguresForeign
{
    Q_GADGET
    QML_FOREIGN(ChartFigures)
    QML_VALUE_TYPE(chartFigures)
};
