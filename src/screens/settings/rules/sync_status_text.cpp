/*
 * Puts the sync card's status into words. statusLine picks one line by a fixed priority: an
 * activity first, then a problem, then the last sync time, then what is still to do. It uses
 * momentText for times relative to now and problemText for each problem.
 */
#include "sync_status_text.h"

#include <QCoreApplication>

using sync_status::Problem;

namespace {

QString tr(const char *text, int n = -1)
{
    // Translated in the "sync_status" context; n fills %n and picks the plural form, and -1 means
    // no count.
    return QCoreApplication::translate("sync_status", text, nullptr, n);
}

QString problemText(Problem problem)
{
    switch (problem) {
    case Problem::none:
        return {};
    case Problem::unreachable:
        return tr("无法连接服务器，请检查地址和网络");
    case Problem::timedOut:
        return tr("服务器长时间没有响应，稍后会再试");
    case Problem::credentialsRejected:
        return tr("用户名或密码错误");
    case Problem::untrustedCertificate:
        return tr("服务器的证书不受信任，已停止连接");
    case Problem::listRemoved:
        return tr("这个列表已在服务器上删除，请重新选择列表");
    case Problem::plainHttpRefused:
        return tr("不能使用 http:// 地址：密码和待办会以明文经过网络。请改用 "
                  "https://，只有本机地址可以用 "
                  "http://");
    case Problem::invalidAddress:
        return tr("服务器地址无效");
    case Problem::noSecretStore:
        return tr("系统没有可用的密钥库，无法安全保存密码");
    case Problem::secretStoreFailed:
        return tr("无法读写系统密钥库中的密码");
    case Problem::serverError:
        return tr("服务器出错，稍后会再试");
    case Problem::badResponse:
        return tr("服务器的回应无法读取，稍后会再试");
    case Problem::noCalendarHome:
        return tr("在这个服务器上找不到日历");
    case Problem::refused:
        return tr("服务器拒绝了请求");
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

} // namespace

namespace sync_status_text {

QString momentText(const LocalDateTime &moment, const LocalDateTime &now)
{
    // Zero-padded, so 9:05 gives "09:05".
    const QString time = QStringLiteral("%1:%2")
                             .arg(moment.hour(), 2, 10, QLatin1Char('0'))
                             .arg(moment.minute(), 2, 10, QLatin1Char('0'));
    // Counts calendar days and ignores the time of day, so 23:50 yesterday reads "昨天" at 00:10
    // today. A moment after now gives a negative count and falls through to the date forms.
    const qint64 daysAgo = moment.date().daysTo(now.date());
    if (daysAgo == 0)
        return tr("今天 %1").arg(time);
    if (daysAgo == 1)
        return tr("昨天 %1").arg(time);
    if (moment.date().year() == now.date().year())
        return tr("%1月%2日 %3").arg(moment.date().month()).arg(moment.date().day()).arg(time);
    return tr("%1年%2月%3日 %4")
        .arg(moment.date().year())
        .arg(moment.date().month())
        .arg(moment.date().day())
        .arg(time);
}

QString statusLine(const Facts &facts)
{
    if (facts.activity == Activity::signingIn)
        return tr("正在登录…");
    if (facts.activity == Activity::syncing)
        return tr("正在同步…");
    if (facts.problem != Problem::none)
        return problemText(facts.problem);
    // The left-out count goes into %n, so the translation can choose singular or plural.
    if (facts.lastSyncedAt && facts.leftOut > 0)
        return tr("上次同步：%1（%n 个待办无法在此显示，仍保留在服务器上）", facts.leftOut)
            .arg(momentText(*facts.lastSyncedAt, facts.now));
    if (facts.lastSyncedAt)
        return tr("上次同步：%1").arg(momentText(*facts.lastSyncedAt, facts.now));
    // Reached only when no sync has happened; a chosen list that has never synced reads "尚未同步".
    if (!facts.listChosen)
        return tr("登录后选择一个列表，或新建列表");
    return tr("尚未同步");
}

} // namespace sync_status_text
