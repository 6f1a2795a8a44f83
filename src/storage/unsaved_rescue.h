#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Keeps what could not be saved at exit in a folder of the per-user data location, one folder
// for each exit, and tells about it at the next start.
class UnsavedRescue
{
public:
    explicit UnsavedRescue(QString folder);

    // Writes `bytes` as `fileName` among this exit's kept files; where it lies now, or nothing
    // when it could not be written either.
    std::optional<QString> keep(const QString &fileName, const QByteArray &bytes);

    struct Kept
    {
        QString fileName;
        QString path;
    };
    // The files that an earlier exit kept and that were not told of yet; each is handed out
    // once, at its final path.
    QList<Kept> takeUntold();

private:
    QString m_folder;
    QString m_exitFolder;
};
