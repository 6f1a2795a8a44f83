#pragma once

#include "hand_over.h"

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

#include <functional>
#include <optional>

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

    // Does a command a later start handed over, and answers it through `reply`.
    using CommandHandler = std::function<void(const QByteArray &request, hand_over::Reply reply)>;

    explicit SingleInstance(const QString &dataFolder, QObject *parent = nullptr);

    Claim claim();

    // The running program's handler of the commands of later starts; without one they are
    // refused.
    void setCommandHandler(CommandHandler handler) { m_commandHandler = std::move(handler); }
    // For a start that runs a command: hands `request` to the running program and gives its
    // answer; none when no program answers within `answerMs`.
    [[nodiscard]] std::optional<QByteArray> askRunning(
        const QByteArray &request, int answerMs) const;
    // For a start that runs a command while no program runs: holds the lock, without taking
    // later starts' requests, until this object goes. False while a program holds it.
    bool holdForCommand();

Q_SIGNALS:
    // A later start asked for the window.
    void showRequested();

private:
    bool askRunningToShow() const;
    void answer(const QByteArray &request, const hand_over::Reply &reply);
    void listen();

    QString m_serverName;
    QLockFile m_lock;
    QLocalServer m_server;
    CommandHandler m_commandHandler;
};
