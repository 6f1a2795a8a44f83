#include "asset_folder.h"

#include "build_info.h"

#include <QDir>
#include <QFileInfo>

QString assetFilePath(const QString &executableDir, const QString &name)
{
    const QDir executable(executableDir);
    const QString besideExecutable = executable.filePath(QStringLiteral("assets/") + name);
    if (QFileInfo::exists(besideExecutable))
        return besideExecutable;
    const QString installed = QDir::cleanPath(
        executable.filePath(QStringLiteral(ORVELLA_INSTALLED_ASSETS_FROM_EXECUTABLE "/") + name));
    return QFileInfo::exists(installed) ? installed : besideExecutable;
}
