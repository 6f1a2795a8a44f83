#pragma once

#include "platform/notifier.h"

#include <QString>

// What notifications need of the system tray: the messages its icon can show.
class TrayMessages
{
public:
    virtual ~TrayMessages() = default;
    // False while there is no tray icon to show a message from (its set-up failed).
    virtual bool canShowMessages() const = 0;
    virtual void showMessage(const QString &title, const QString &body) = 0;
};

// Desktop notifications as messages of the program's tray icon, which is how Windows shows
// a program's notifications. Title and body go over as they are: the tray shows plain text.
// Without a tray icon, a notification is one line in the debug log.
class TrayNotifier final : public Notifier
{
public:
    explicit TrayNotifier(TrayMessages &tray);

    void show(const QString &title, const QString &body) override;

private:
    TrayMessages &m_tray;
};
