#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the signals that ask a program to end (SIGTERM from a logout or `kill`, SIGINT from
// Ctrl+C, SIGHUP from a closed terminal) into received() on the event loop, where the
// program can finish its writes before it exits. Does nothing where there are no such signals.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

Q_SIGNALS:
    void received();

private:
    void onSignalByte();

    QSocketNotifier *m_notifier = nullptr;
};
