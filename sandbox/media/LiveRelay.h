#pragma once

#include "sandbox/media/Outlet.h"

#include <map>

namespace sandbox {

/// Passes one published stream on to its viewers, who stay when the publisher stops. Each gets the metadata
/// and the codec headers before its first packet; one who joins late or falls behind waits for a key frame.
class LiveRelay
{
public:
    void start();
    void stop();
    void pass(const RtmpMessage &message);

    void add(const Outlet &viewer);
    void remove(const Outlet &viewer) { m_viewers.erase(viewer); }

    bool isOnAir() const { return m_isOnAir; }
    bool isUnused() const { return !m_isOnAir && m_viewers.empty(); }

private:
    struct Needs {
        bool headers = true;
        bool keyFrame = true;
    };

    void keepMetadata(const QByteArray &data);
    void renewHeaders();
    void sendHeaders(const Outlet &viewer, quint32 timestampMs) const;

    bool m_isOnAir = false;
    Value m_metadata;
    std::map<MediaPacket::Kind, MediaPacket> m_configurations;
    std::map<Outlet, Needs> m_viewers;
};

} // namespace sandbox
