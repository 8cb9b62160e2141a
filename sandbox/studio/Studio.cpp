/*
 * Supplies the media server with drawn programmes and a check on publishers, and plays the
 * caster's part in the 1:1 handshake. The handshake runs over a shared object for each channel: a
 * viewer writes the "client" slot, and meetViewer() answers in the "caster" slot. It runs after a
 * client's write to that object and again when the chosen answer changes.
 */
#include "sandbox/studio/Studio.h"

#include "sandbox/web/Illustration.h"

namespace sandbox {

namespace {

QString handshakeOf(const Channel &channel)
{
    return channel.casterId + "_multi";
}

} // namespace

Studio::Studio(World &world, MediaServer &server)
    : m_world(world)
    , m_server(server)
{
    // Both callbacks hold a bare `this`, so the studio must exist for as long as the server may
    // call them.
    server.setCatalogue(std::bind_front(&Studio::programme, this));
    server.setPublisherCheck(std::bind_front(&Studio::mayPublish, this));
    connect(&server.objects(), &SharedObjectHost::slotWritten, this, [this](Peer *, const QString &object) {
        for (const Channel &channel : m_world.channels) {
            if (handshakeOf(channel) == object)
                meetViewer(channel);
        }
    });
    connect(&world, &World::broadcastEnded, this,
            [this](const Channel &channel) { m_server.endProgramme(channel.stream()); });
}

void Studio::answerOneToOne(OneToOneAnswer answer)
{
    m_answer = answer;
    for (const Channel &channel : m_world.channels)
        meetViewer(channel);
}

std::optional<Programme> Studio::programme(const QString &stream) const
{
    // Channels are searched first. Their programme is given no duration, while a recording brings
    // its own; an unknown stream yields nothing.
    for (const Channel &channel : m_world.channels) {
        if (channel.isSimulated && channel.stream() == stream)
            return Programme{drawScene(m_world, channel, Clip::size)};
    }
    for (const Recording &recording : m_world.recordings) {
        if (recording.stream == stream)
            return Programme{drawScene(m_world, recording, Clip::size), recording.duration};
    }
    return {};
}

bool Studio::mayPublish(const Peer &publisher, const QString &stream) const
{
    const Account *user = m_world.userOf(publisher.connectArguments());
    // Only a stream of somebody else's channel is refused. A known user may publish under a name
    // that belongs to no channel.
    return user && std::ranges::none_of(m_world.channels, [&](const Channel &channel) {
               return channel.stream() == stream && channel.casterId != user->id;
           });
}

void Studio::meetViewer(const Channel &channel)
{
    SharedObjectHost &objects = m_server.objects();
    const QString handshake = handshakeOf(channel);
    if (!channel.isSimulated || objects.slot(handshake, "client")["action"] != "join"
        || m_answer == OneToOneAnswer::KeepWaiting)
        return;
    const Value acceptance = Value::record({{"action", "sendStream"}, {"streamName", channel.stream()}});
    // The host does not emit slotWritten() for the server's own writes, so this answer does not
    // call meetViewer() again.
    objects.setSlot(handshake, "caster",
                    m_answer == OneToOneAnswer::Accept ? acceptance : Value::record({{"action", "reject"}}));
}

} // namespace sandbox
