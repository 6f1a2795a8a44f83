#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

// One running program per data folder. Two copies would each keep their own list and save
// over each other, so a second start hands over to the first, which shows its window, and
// ends without touching a file. A lock file says who runs and a local socket carries the
// hand-over; both are named after the data folder, and the lock lies in the user's runtime
// folder on this machine, never in the data folder, which sync tools copy between machines.
// A lock that no running program holds (left by a crash, emptied, garbled) is taken over, and
// so is the hand-over of a program that holds the lock but no longer answers: a start must
// never be refused for good.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        // This process is the running program; later starts reach it through showRequested().
        running,
        // The running program was asked to show its window; this process should end.
        handedOver,
    };

    explicit SingleInstance(const QString &dataFolder, QObject *parent = nullptr);

    Claim claim();

Q_SIGNALS:
    // A later start asked for the window.
    void showRequested();

private:
    bool askRunningToShow() const;
    QByteArray answerFor(const QByteArray &request);
    void listen();

    QString m_serverName;
    QLockFile m_lock;
    QLocalServer m_server;
};
