#include "desktop_notifier.h"

#include "platform/notifier.h"

#if defined(Q_OS_WIN)

#include "platform/tray_notifier.h"

std::unique_ptr<Notifier> createDesktopNotifier(TrayMessages &tray)
{
    return std::make_unique<TrayNotifier>(tray);
}

#else

#include "dbus_notifier.h"

std::unique_ptr<Notifier> createDesktopNotifier(TrayMessages &)
{
    return std::make_unique<DBusNotifier>(QStringLiteral("Orvella"));
}

#endif
