/*
 * Builds the texts the file actions show, each passed through QCoreApplication::translate under
 * the context "ics_report". reasonSummary groups skipped to-dos by reason in the order of
 * kReasons, skippedLines gives one line per to-do, and failure gives one sentence per Problem. The
 * import message and the lines are joined by the callers.
 */
#include "ics_report.h"

#include <QCoreApplication>

#include <array>

namespace ics_report {

namespace {

// A fixed context, so every text here is translated under "ics_report" whatever the caller.
QString tr(const char *text)
{
    return QCoreApplication::translate("ics_report", text);
}

using todo_vtodo::SkipReason;

// Sets the order of reasonSummary's lines. A reason missing here never gets a line there.
constexpr std::array kReasons = { SkipReason::alreadyPresent, SkipReason::unsupportedRecurrence,
    SkipReason::noTitle, SkipReason::unreadable };

QString reasonText(SkipReason reason)
{
    switch (reason) {
    case SkipReason::alreadyPresent:
        return tr("已存在");
    case SkipReason::unsupportedRecurrence:
        return tr("重复规则无法表示");
    case SkipReason::noTitle:
        return tr("没有标题");
    case SkipReason::unreadable:
        return tr("内容无法读取");
    }
    // A value outside the enum gives an empty text.
    return {};
}

} // namespace

QString exported(qsizetype count)
{
    return tr("已导出 %1 个待办").arg(count);
}

QString imported(qsizetype added, qsizetype skipped)
{
    return tr("已导入 %1 个待办，跳过 %2 个").arg(added).arg(skipped);
}

QStringList reasonSummary(const QList<todo_vtodo::Skipped> &skipped)
{
    QStringList lines;
    // One pass over the whole list for each reason.
    for (const SkipReason reason : kReasons) {
        qsizetype count = 0;
        QStringList details;
        for (const todo_vtodo::Skipped &one : skipped) {
            if (one.reason != reason)
                continue;
            ++count;
            // Only recurrence details are collected, each once and in the order first seen:
            // details "A", "B", "A" give two names joined by the translated separator.
            if (reason == SkipReason::unsupportedRecurrence && !details.contains(one.detail))
                details.append(one.detail);
        }
        // Reasons that no to-do has are left out, so an empty list gives no lines.
        if (count == 0)
            continue;
        QString line = tr("%1：%2 个").arg(reasonText(reason)).arg(count);
        if (!details.isEmpty())
            line += tr("（%1）").arg(details.join(tr("、")));
        lines.append(line);
    }
    return lines;
}

QStringList skippedLines(const QList<todo_vtodo::Skipped> &skipped)
{
    QStringList lines;
    for (const todo_vtodo::Skipped &one : skipped) {
        QString reason = reasonText(one.reason);
        // Here a detail is shown for any reason that has one, not only for recurrences.
        if (!one.detail.isEmpty())
            reason += tr("（%1）").arg(one.detail);
        // With several string arguments, arg fills %1 to %3 in one pass, so a '%' in a UID or
        // title is not taken as a marker.
        lines.append(tr("跳过 %1「%2」：%3").arg(one.uid, one.title, reason));
    }
    return lines;
}

QString failure(const ics_exchange::Failure &failure)
{
    switch (failure.problem) {
    case ics_exchange::Problem::cannotRead:
        return tr("无法读取文件（%1），未导入任何待办").arg(failure.detail);
    case ics_exchange::Problem::empty:
        return tr("文件是空的，未导入任何待办");
    case ics_exchange::Problem::tooLarge:
        // The 50 MB is fixed text matching kMaxImportBytes (50 × 1024 × 1024); changing the limit
        // means changing this message as well.
        return tr("文件大于 50 MB，未导入任何待办");
    case ics_exchange::Problem::notICalendar:
        return tr("这不是 iCalendar 文件或文件不完整，未导入任何待办");
    case ics_exchange::Problem::cannotWrite:
        return tr("导出失败：%1").arg(failure.detail);
    }
    return {};
}

} // namespace ics_report
