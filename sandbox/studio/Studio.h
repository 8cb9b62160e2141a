#pragma once

#include "sandbox/media/MediaServer.h"
#include "sandbox/world/World.h"

namespace sandbox {

/// Ties the media server to the world: what the simulated casters show, who may publish, and how the
/// simulated caster of a 1:1 channel meets a viewer.
class Studio : public QObject
{
public:
    enum class OneToOneAnswer { Accept, Refuse, KeepWaiting };

    Studio(World &world, MediaServer &server);

    /// Also answers a viewer who is waiting.
    void answerOneToOne(OneToOneAnswer answer);

private:
    std::optional<Programme> programme(const QString &stream) const;
    bool mayPublish(const Peer &publisher, const QString &stream) const;
    void meetViewer(const Channel &channel);

    World &m_world;
    MediaServer &m_server;
    OneToOneAnswer m_answer = OneToOneAnswer::Accept;
};

} // namespace sandbox
