#pragma once

#include "sandbox/rtmp/Peer.h"

namespace sandbox {

/// The server's end of one of a client's message streams.
struct Outlet {
    /// Both announce the event and report the code.
    void begin(const QString &code) const;
    void end(const QString &code) const;

    void report(const QString &code) const { peer->sendStatus(code, id); }
    void send(const MediaPacket &packet) const { peer->send(packet.toMessage(id)); }
    void sendMetadata(const Value &metadata) const;

    auto operator<=>(const Outlet &) const = default;

    Peer *peer = nullptr;
    quint32 id = 0;
};

} // namespace sandbox
