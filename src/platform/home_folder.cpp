/*
 * Picks a usable home folder on Unix. It prefers HOME and falls back to the current user's entry
 * in the password database, then writes the choice back into HOME so later lookups see it.
 */
#include "home_folder.h"

#include <QCoreApplication>
#include <QDir>

#if defined(Q_OS_UNIX)
#include <pwd.h>
#include <unistd.h>
#endif

namespace home_folder {
namespace {

bool namesAFolder(const QString &path)
{
    // An empty path and the root both fail: "" and "/" are rejected, while "/home/a/" passes.
    return !path.isEmpty() && QDir::cleanPath(path) != QDir::rootPath();
}

} // namespace

std::optional<QString> choose(
    const QString &homeVariable, const std::optional<QString> &accountHome)
{
    if (namesAFolder(homeVariable))
        return homeVariable;
    if (accountHome && namesAFolder(*accountHome))
        return accountHome;
    return std::nullopt;
}

bool settle()
{
#if defined(Q_OS_UNIX)
    const QString homeVariable = qEnvironmentVariable("HOME");
    std::optional<QString> accountHome;
    if (const passwd *account = getpwuid(getuid()); account && account->pw_dir)
        accountHome = QString::fromLocal8Bit(account->pw_dir);
    const std::optional<QString> home = choose(homeVariable, accountHome);
    // HOME is rewritten only when the account's folder was chosen over it.
    if (home && *home != homeVariable)
        qputenv("HOME", home->toLocal8Bit());
    return home.has_value();
#else
    return true;
#endif
}

QString missingText()
{
    return QCoreApplication::translate("main",
        "找不到文档文件夹：环境变量 HOME 未设置，系统中也没有当前用户的主文件夹。"
        "Orvella 无法保存数据，已退出。");
}

} // namespace home_folder
