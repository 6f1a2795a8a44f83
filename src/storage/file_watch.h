#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include <functional>

// Tells when a file may have changed from outside. It watches the file, its folder and the
// folder's parent (a watch on a folder does not see the folder itself renamed), and watches
// them again once they are back: a watch ends when a rename replaces the file or when the file
// or a folder is removed.
class FileWatch : public QObject
{
    Q_OBJECT

public:
    // `path` gives the file's path without making its folder.
    explicit FileWatch(std::function<QString()> path, QObject *parent = nullptr);

    // Watches the file and the folders where they exist; call it again once they may be new.
    void arm();

Q_SIGNALS:
    // The file, or something else in its folder or beside the folder, changed.
    void touched();

private:
    std::function<QString()> m_path;
    QFileSystemWatcher m_watcher;
};
