#pragma once

#include "platform/notifier.h"

#include <QDBusConnection>
#include <QObject>

// Desktop notifications through the freedesktop Notifications service on the session bus.
// Every call is asynchronous, so a slow or missing service never blocks the UI; a failure
// is one line in the debug log.
class DBusNotifier final : public QObject, public Notifier
{
    Q_OBJECT

public:
    explicit DBusNotifier(QString appName,
                          QDBusConnection connection = QDBusConnection::sessionBus(),
                          QObject *parent = nullptr);

    void show(const QString &title, const QString &body) override;

private:
    void notify(const QString &title, const QString &body);

    QString m_appName;
    QDBusConnection m_connection;
};
