#pragma once

#include "platform/notifier.h"

#include <QDBusConnection>
#include <QObject>

#include <functional>
#include <optional>

// Desktop notifications through the freedesktop Notifications service on the session bus.
// Every call is asynchronous, so a slow or missing service never blocks the UI; a failure
// is one line in the debug log. The bus is joined at the first notification: a session
// without a bus would otherwise start one while the program starts up.
class DBusNotifier final : public QObject, public Notifier
{
    Q_OBJECT

public:
    explicit DBusNotifier(QString appName,
        std::function<QDBusConnection()> connectToBus = &QDBusConnection::sessionBus,
        QObject *parent = nullptr);

    void show(const QString &title, const QString &body) override;

private:
    void notify(const QString &title, const QString &body);
    QDBusConnection &connection();

    QString m_appName;
    std::function<QDBusConnection()> m_connectToBus;
    std::optional<QDBusConnection> m_connection;
};
