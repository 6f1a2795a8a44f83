/*
 * Keeps bytes that could not be saved at exit in one folder per exit under m_folder, named by the
 * local time and written with the .untold suffix. The first keep of an object chooses that folder,
 * so all files of one exit share it. At the next start, takeUntold strips the suffix and returns
 * the files inside.
 */
#include "unsaved_rescue.h"

#include "atomic_write.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

// An exit's folder is written under this suffix and loses it once the next start told of it.
const QString kUntold = QStringLiteral(".untold");

} // namespace

UnsavedRescue::UnsavedRescue(QString folder)
    : m_folder(std::move(folder))
{
}

std::optional<QString> UnsavedRescue::keep(const QString &fileName, const QByteArray &bytes)
{
    if (m_exitFolder.isEmpty()) {
        const QString base = m_folder + QLatin1Char('/')
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        m_exitFolder = base;
        // Counts up from 2 until neither the name nor its untold form exists: a second exit within
        // the same second gets "<time>-2".
        for (int number = 2;
             QFileInfo::exists(m_exitFolder + kUntold) || QFileInfo::exists(m_exitFolder); ++number)
            m_exitFolder = base + QLatin1Char('-') + QString::number(number);
    }
    const QString untold = m_exitFolder + kUntold;
    const QString path = untold + QLatin1Char('/') + fileName;
    try {
        if (!QDir().mkpath(untold))
            throw std::runtime_error("cannot create " + untold.toStdString());
        FileIdentity written;
        atomic_write::replace(path, bytes, {}, written);
    } catch (const std::exception &error) {
        qWarning().noquote() << "Could not keep the unsaved" << fileName
                             << "either:" << error.what();
        return std::nullopt;
    }
    qWarning().noquote() << "Unsaved" << fileName << "kept as" << path;
    return path;
}

QList<UnsavedRescue::Kept> UnsavedRescue::takeUntold()
{
    QList<Kept> kept;
    QDir folder(m_folder);
    const QStringList exits = folder.entryList(
        { QLatin1Char('*') + kUntold }, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &exit : exits) {
        const QString told = exit.chopped(kUntold.size());
        // Told of once: under its final name it is never handed out again.
        const QString at = folder.rename(exit, told) ? told : exit;
        const QDir files(folder.filePath(at));
        for (const QString &name : files.entryList(QDir::Files, QDir::Name))
            kept.append({ name, files.filePath(name) });
    }
    return kept;
}
