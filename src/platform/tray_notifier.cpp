#include "tray_notifier.h"

#include <QDebug>

TrayNotifier::TrayNotifier(TrayMessages &tray)
    : m_tray(tray)
{
}

void TrayNotifier::show(const QString &title, const QString &body)
{
    if (!m_tray.canShowMessages()) {
        qWarning().noquote() << QStringLiteral("Desktop notification failed: no tray icon: ")
                + title;
        return;
    }
    m_tray.showMessage(title, body);
}
