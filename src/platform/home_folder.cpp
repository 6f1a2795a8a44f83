#include "home_folder.h"

#include <QDir>

#if defined(Q_OS_UNIX)
#include <pwd.h>
#include <unistd.h>
#endif

namespace home_folder {
namespace {

bool namesAFolder(const QString &path)
{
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
    if (home && *home != homeVariable)
        qputenv("HOME", home->toLocal8Bit());
    return home.has_value();
#else
    return true;
#endif
}

} // namespace home_folder
