#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

namespace bench {

// Radicale, as Debian installs it for the system's Python, listening on 127.0.0.1 at a free
// port with its storage in a temporary folder and one account, bench:bench. Stopped and its
// storage removed when this goes.
class RadicaleServer
{
public:
    // Whether the system's Python can run Radicale at all.
    static bool installed();

    RadicaleServer();
    ~RadicaleServer();
    RadicaleServer(const RadicaleServer &) = delete;
    RadicaleServer &operator=(const RadicaleServer &) = delete;

    [[nodiscard]] QUrl url() const;
    static QString userName() { return QStringLiteral("bench"); }
    static QString password() { return QStringLiteral("bench"); }
    // The folder in which the server keeps the collection at `path` (decoded, as in its URL):
    // resources written there are what the collection holds.
    [[nodiscard]] QString folderOf(const QString &path) const;
    // Has Radicale check every resource of its storage, which also fills its caches of them:
    // resources written into a folder are read and indexed on the first request otherwise.
    // False when one is not a valid resource.
    [[nodiscard]] bool verifyStorage() const;

private:
    QTemporaryDir m_storage;
    quint16 m_port = 0;
    QProcess m_process;
};

} // namespace bench
