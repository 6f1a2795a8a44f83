#include "store_log.h"

#include <QDebug>

void logStoreError(const char *prefix, const QString &error)
{
    qWarning().noquote() << QString::fromUtf8(prefix) + error;
}
