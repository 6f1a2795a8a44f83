#pragma once

#include "screens/calendar/rules/calendar_day_chips.h"
#include "screens/calendar/rules/calendar_month_cells.h"
#include "screens/calendar/rules/calendar_week_columns.h"

#include <QtQml/qqmlregistration.h>

// The calendar's list models, which the page's view object owns and hands out.
struct CalendarMonthCellsForeign
{
    Q_GADGET
    QML_FOREIGN(CalendarMonthCells)
    QML_NAMED_ELEMENT(CalendarMonthCells)
    QML_UNCREATABLE("owned by CalendarPage")
};

struct CalendarWeekColumnsForeign
{
    Q_GADGET
    QML_FOREIGN(CalendarWeekColumns)
    QML_NAMED_ELEMENT(CalendarWeekColumns)
    QML_UNCREATABLE("owned by CalendarPage")
};

struct CalendarDayChipsForeign
{
    Q_GADGET
    QML_FOREIGN(CalendarDayChips)
    QML_NAMED_ELEMENT(CalendarDayChips)
    QML_UNCREATABLE("owned by the week's columns")
};
