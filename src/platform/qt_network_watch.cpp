#include "qt_network_watch.h"

#include <QNetworkInformation>
#include <QTimer>

QtNetworkWatch::QtNetworkWatch(QObject *parent)
    : NetworkWatch(parent)
{
    // The backend asks the system's network service over D-Bus: once the event loop runs, so
    // that start-up never waits for it.
    QTimer::singleShot(0, this, &QtNetworkWatch::loadBackend);
}

void QtNetworkWatch::loadBackend()
{
    m_hasBackend
        = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    if (!m_hasBackend)
        return;
    QNetworkInformation *information = QNetworkInformation::instance();
    m_wasOnline = information->reachability() == QNetworkInformation::Reachability::Online;
    connect(information, &QNetworkInformation::reachabilityChanged, this,
        [this](QNetworkInformation::Reachability reachability) {
            const bool online = reachability == QNetworkInformation::Reachability::Online;
            if (online && !m_wasOnline)
                Q_EMIT cameOnline();
            m_wasOnline = online;
        });
}
