#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

class QLocalSocket;

// One running program per data folder. Two copies would each keep their own list and save
// over each other, so a second start hands over to the first, which shows its window, and
// ends without touching a file. A lock file in the data folder says who runs; a local socket
// carries the hand-over. A lock left by a killed program is stale and taken over.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        // This process is the running program; later starts reach it through showRequested().
        running,
        // The running program was asked to show its window; this process should end.
        handedOver,
        // Another program holds the lock but did not answer; this process should end.
        noAnswer,
    };

    explicit SingleInstance(const QString &dataFolder, QObject *parent = nullptr);

    Claim claim();

Q_SIGNALS:
    // A later start asked for the window.
    void showRequested();

private:
    bool askRunningToShow() const;
    void listen();
    void answer(QLocalSocket *socket);

    QLockFile m_lock;
    QString m_serverName;
    QLocalServer m_server;
};
