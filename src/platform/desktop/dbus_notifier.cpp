#include "dbus_notifier.h"

#include "platform/notification_text.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

void logFailure(const QDBusError &error)
{
    qWarning().noquote() << QStringLiteral("Desktop notification failed: ") + error.name()
            + QStringLiteral(": ") + error.message();
}

} // namespace

DBusNotifier::DBusNotifier(
    QString appName, std::function<QDBusConnection()> connectToBus, QObject *parent)
    : QObject(parent)
    , m_appName(std::move(appName))
    , m_connectToBus(std::move(connectToBus))
{
}

QDBusConnection &DBusNotifier::connection()
{
    if (!m_connection)
        m_connection = m_connectToBus();
    return *m_connection;
}

void DBusNotifier::show(const QString &title, const QString &body)
{
    // Asked each time: whether the body is read as markup belongs to the server that is
    // running now, which may have been replaced since the last notification.
    const QDBusMessage query = QDBusMessage::createMethodCall(
        kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
    auto *watcher = new QDBusPendingCallWatcher(connection().asyncCall(query), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, title, body] {
        watcher->deleteLater();
        const QDBusPendingReply<QStringList> capabilities = *watcher;
        if (capabilities.isError()) {
            logFailure(capabilities.error());
            return;
        }
        const bool readsMarkup = capabilities.value().contains(QStringLiteral("body-markup"));
        notify(title, notificationBody(body, readsMarkup));
    });
}

void DBusNotifier::notify(const QString &title, const QString &body)
{
    QDBusMessage call
        = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    call << m_appName << uint(0) << QString() << title << body << QStringList() << QVariantMap()
         << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(connection().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher] {
        watcher->deleteLater();
        if (watcher->isError())
            logFailure(watcher->error());
    });
}
