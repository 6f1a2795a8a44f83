/*
 * Turns calendar clicks into a new pick; an invalid day leaves the pick unchanged.
 */
#include "date_range_pick.h"

DateRangePick DateRangePick::clicked(QDate day) const
{
    if (!day.isValid())
        return *this;
    if (!start.isValid() || end.isValid() || day < start)
        return { day, {} };
    return { start, day };
}

bool DateRangePick::contains(QDate day) const
{
    return start.isValid() && day.isValid() && start <= day && day <= lastDay();
}
