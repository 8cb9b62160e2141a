#pragma once

#include "platform/device/Device.h"

#include <QNetworkInformation>

/// Follows the desktop's connection and tells of it as a phone would: "mobile" for a cellular one, and "wifi"
/// for any other, also where the desktop does not say.
class NetworkWatcher : public QObject
{
    Q_OBJECT

public:
    using Reachability = QNetworkInformation::Reachability;
    using Medium = QNetworkInformation::TransportMedium;

    NetworkWatcher();

    Device::NetworkInterface connection() const;
    /// Takes a report of the desktop, which also reports much that changes no connection.
    void update(Reachability reachability, Medium medium);

signals:
    void changed();

private:
    bool m_isConnected = true;
    Medium m_medium = Medium::Unknown;
};
