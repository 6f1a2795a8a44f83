#include "file_watch.h"

#include <QFileInfo>

FileWatch::FileWatch(std::function<QString()> path, QObject *parent)
    : QObject(parent)
    , m_path(std::move(path))
{
    const auto onChange = [this] {
        arm();
        Q_EMIT touched();
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, onChange);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, onChange);
}

void FileWatch::arm()
{
    const QString file = m_path();
    const QString folder = QFileInfo(file).path();
    const QStringList watched = m_watcher.directories();
    for (const QString &each : { QFileInfo(folder).path(), folder }) {
        if (!watched.contains(each) && QFileInfo(each).isDir())
            m_watcher.addPath(each);
    }
    if (!m_watcher.files().contains(file) && QFileInfo::exists(file))
        m_watcher.addPath(file);
}
