#include "qt_network_watch.h"

#include <QNetworkInformation>

QtNetworkWatch::QtNetworkWatch(QObject *parent)
    : NetworkWatch(parent)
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
