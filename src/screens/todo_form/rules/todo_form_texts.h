#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The texts the to-do form builds from its values: dates and the entries of its drop-downs.
namespace todo_form {

// yyyy-MM-dd.
[[nodiscard]] QString dateText(QDate day);
// Drop-down entries: "{day} 号" for 1 … 31, "{month} 月" for 1 … 12, "{day} 日" for the days
// that the yearly rule's month has.
[[nodiscard]] QStringList monthDayEntries();
[[nodiscard]] QStringList yearMonthEntries();
[[nodiscard]] QStringList yearDayEntries(int month);

} // namespace todo_form
