#include "data_folder.h"

#include <QDir>
#include <QStandardPaths>

DataFolder::DataFolder(std::function<QString()> documentsRoot)
    : m_documentsRoot(std::move(documentsRoot))
{
    if (!m_documentsRoot) {
        m_documentsRoot
            = [] { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); };
    }
}

QString DataFolder::path() const
{
    const QString folder = m_documentsRoot() + QStringLiteral("/Mivora");
    QDir().mkpath(folder);
    return folder;
}

QString DataFolder::locationOf(const QString &fileName) const
{
    return m_documentsRoot() + QStringLiteral("/Mivora/") + fileName;
}

QString DataFolder::filePath(const QString &fileName) const
{
    return path() + QLatin1Char('/') + fileName;
}
