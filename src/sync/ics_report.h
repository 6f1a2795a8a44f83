#pragma once

#include "ics_exchange.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the file actions tell the user, on the settings page and on the command line.
namespace ics_report {

// "已导出 {n} 个待办"
[[nodiscard]] QString exported(qsizetype count);
// "已导入 {n} 个待办，跳过 {m} 个"
[[nodiscard]] QString imported(qsizetype added, qsizetype skipped);
// One line per reason, with its count and, for recurrences, their names: for a message.
[[nodiscard]] QStringList reasonSummary(const QList<todo_vtodo::Skipped> &skipped);
// One line per skipped to-do with its UID, title and reason: for the command line.
[[nodiscard]] QStringList skippedLines(const QList<todo_vtodo::Skipped> &skipped);
[[nodiscard]] QString failure(const ics_exchange::Failure &failure);

} // namespace ics_report
