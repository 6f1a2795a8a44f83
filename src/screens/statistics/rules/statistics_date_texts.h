#pragma once

#include "models/local_date_time.h"

#include <QDate>
#include <QString>

// Date texts of the statistics page, built from the numbers so that they read the same
// whatever locale the system runs in.
namespace statistics {

// "M/d", as in 3/15.
QString slashMonthDay(QDate date);
// "M月", as in 3月.
QString chineseMonth(QDate date);
// "M月d日", as in 3月15日.
QString chineseMonthDay(QDate date);
// "yyyy年M月d日", as in 2025年3月1日.
QString chineseFullDate(QDate date);
// "yyyy-MM-dd HH:mm".
QString dateTimeToMinute(const LocalDateTime &moment);
// "MM-dd HH:mm".
QString monthDayTimeToMinute(const LocalDateTime &moment);

} // namespace statistics
