#pragma once

#include "sandbox/rtmp/RtmpServer.h"
#include "sandbox/world/World.h"

namespace sandbox {

/// Knows who is logged in where, and keeps the channel directory.
class ApplicationServer : public RtmpServer
{
public:
    explicit ApplicationServer(World &world);

    bool isPresent(const QString &id) const { return m_presences.contains(id); }
    /// What a second login of that user does to the first: the duplicate-login code, then the close.
    void logInElsewhere(const QString &id);

    /// For tests: changes, or replaces, each list of channels before it goes out.
    void amendDirectory(std::function<void(Value &directory)> amendment) { m_amend = std::move(amendment); }
    void refuseDirectory(bool refuses = true) { m_refusesDirectory = refuses; }

private:
    void receive(const Call &call);
    void setLogin(const Call &call);
    void setLogout(const Call &call);
    void createChannel(const Call &call);
    void getChannelList(const Call &call);
    void forget(const Peer *peer);

    World &m_world;
    /// By login id.
    QHash<QString, Peer *> m_presences;
    QMultiHash<const Peer *, QString> m_announcedCodes;
    std::function<void(Value &)> m_amend;
    bool m_refusesDirectory = false;
};

} // namespace sandbox
