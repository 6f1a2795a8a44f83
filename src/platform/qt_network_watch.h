#pragma once

#include "platform/network_watch.h"

// Follows the system's reachability through Qt's network information backend (NetworkManager
// or GLib's monitor on Linux, the Network List Manager on Windows). Where no backend loads,
// it stays silent, and a failed sync is simply retried after its back-off.
class QtNetworkWatch final : public NetworkWatch
{
    Q_OBJECT

public:
    explicit QtNetworkWatch(QObject *parent = nullptr);
    bool hasBackend() const { return m_hasBackend; }

private:
    void loadBackend();

    bool m_hasBackend = false;
    bool m_wasOnline = true;
};
