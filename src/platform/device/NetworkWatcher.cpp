/*
 * Folds the desktop's reachability and medium reports into one connection state, and signals when
 * that state changes.
 */
#include "platform/device/NetworkWatcher.h"

NetworkWatcher::NetworkWatcher()
{
    // Without a backend the defaults stand: connected, by the name of wifi.
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::TransportMedium))
        return;
    const QNetworkInformation *desktop = QNetworkInformation::instance();
    const auto ask = [this, desktop] { update(desktop->reachability(), desktop->transportMedium()); };
    connect(desktop, &QNetworkInformation::reachabilityChanged, this, ask);
    connect(desktop, &QNetworkInformation::transportMediumChanged, this, ask);
    ask();
}

Device::NetworkInterface NetworkWatcher::connection() const
{
    return {.name = m_medium == Medium::Cellular ? "mobile" : "wifi", .isActive = m_isConnected};
}

void NetworkWatcher::update(Reachability reachability, Medium medium)
{
    const bool isConnected = reachability != Reachability::Disconnected;
    // While disconnected, a new medium is stored but not signalled; it shows in the name at the
    // next connection.
    const bool isChange = isConnected != m_isConnected || (isConnected && medium != m_medium);
    m_isConnected = isConnected;
    m_medium = medium;
    if (isChange)
        emit changed();
}
