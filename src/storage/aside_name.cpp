#include "aside_name.h"

#include <QDateTime>
#include <QFileInfo>

QString asideName(const QString &path, const QString &label)
{
    const QString base = path + QLatin1Char('.') + label + QLatin1Char('-')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    // A dangling link counts as taken too: exists() would follow it.
    for (int number = 2; QFileInfo(name).exists() || QFileInfo(name).isSymLink(); ++number)
        name = base + QLatin1Char('-') + QString::number(number);
    return name;
}
