#include "desktop_notifier.h"

#include "platform/notifier.h"

#include <QDebug>

#if defined(Q_OS_WIN)

namespace {

// Windows shows notifications as balloons of the tray icon; until the tray exists they
// go to the debug log.
class LoggingNotifier final : public Notifier
{
public:
    void show(const QString &title, const QString &body) override
    {
        qInfo().noquote() << QStringLiteral("Notification: ") + title + QStringLiteral(" — ")
                + body;
    }
};

} // namespace

std::unique_ptr<Notifier> createDesktopNotifier()
{
    return std::make_unique<LoggingNotifier>();
}

#else

#include "dbus_notifier.h"

std::unique_ptr<Notifier> createDesktopNotifier()
{
    return std::make_unique<DBusNotifier>(QStringLiteral("Orvella"));
}

#endif
