/*
 * Answers stream calls from clients and tracks their message streams in `m_streams`, keyed by peer
 * and id. A stream goes from unused to playing or publishing and back through `close`; a player is
 * fed either by a `LiveRelay`, found by name in `m_relays`, or by a `ClipPlayback` of its own.
 * Media messages reach a relay only through a stream that is publishing. When a connection ends,
 * `forget` closes its streams as if the client had done so.
 */
#include "sandbox/media/MediaServer.h"

#include <QCache>

namespace sandbox {
namespace {

constexpr qsizetype maxKeptClips = 12;

/// Encoding is dear, so all servers of a process share their clips.
std::shared_ptr<Clip> clipFor(const QImage &scene)
{
    static QCache<size_t, std::shared_ptr<Clip>> clips(maxKeptClips);
    // The pixels are the key, so equal scenes share a clip even if they were loaded apart.
    // Eviction drops just the cache's share; playbacks that hold the clip go on.
    const size_t key = qHashBits(scene.constBits(), scene.sizeInBytes());
    if (!clips.contains(key))
        clips.insert(key, new std::shared_ptr(std::make_shared<Clip>(scene)));
    return *clips[key];
}

} // namespace

MediaServer::MediaServer()
{
    connect(&m_rtmp, &RtmpServer::callReceived, this, &MediaServer::serve);
    connect(&m_rtmp, &RtmpServer::peerGone, this, &MediaServer::forget);
    connect(&m_rtmp, &RtmpServer::peerConnected, this, [this](Peer *peer) {
        connect(peer, &Peer::messageReceived, this, std::bind_front(&MediaServer::receive, this, peer));
    });
    connect(&m_objects, &SharedObjectHost::slotWritten, this,
            [this](Peer *writer, const QString &object, const QString &slot) {
                m_objects.setOwner(object, slot, writer);
            });
}

void MediaServer::endProgramme(const QString &name)
{
    for (auto &[outlet, stream] : m_streams) {
        // Relayed streams have no playback and are passed over. An ended stream stays `Playing`
        // under its name, so it counts as a viewer until the client closes it.
        if (stream.name == name && stream.playback) {
            stream.playback.reset();
            outlet.end(RtmpStatus::unpublishNotify);
        }
    }
}

bool MediaServer::isPublished(const QString &name) const
{
    const auto relay = m_relays.find(name);
    // A relay off air may still exist for viewers who wait for the next publisher.
    return relay != m_relays.end() && relay->second.isOnAir();
}

int MediaServer::viewerCount(const QString &name) const
{
    return int(std::ranges::count_if(m_streams, [&name](const auto &entry) {
        return entry.second.use == Stream::Use::Playing && entry.second.name == name;
    }));
}

void MediaServer::serve(const Call &call)
{
    if (call.name == "createStream") {
        m_streams[{call.peer, ++m_lastStreamId}] = {};
        call.answer(m_lastStreamId);
        return;
    }
    const bool isDeletion = call.name == "deleteStream";
    // `deleteStream` names the stream in its argument; the other calls arrive on the stream they
    // concern.
    const Outlet outlet{call.peer, isDeletion ? quint32(call.argument(0).toInt()) : call.streamId};
    const auto found = m_streams.find(outlet);
    if (found == m_streams.end())
        return;

    Stream &stream = found->second;
    // Ends the old use before a new one begins. A client that publishes its own name again on the
    // same stream would otherwise find it taken.
    if (isDeletion || call.name == "closeStream" || call.name == "play" || call.name == "publish")
        close(outlet, stream);

    if (isDeletion)
        m_streams.erase(found);
    else if (call.name == "play")
        play(outlet, stream, call.argument(0).toText());
    else if (call.name == "publish")
        publish(outlet, stream, call.argument(0).toText());
    else if (call.name == "seek" && stream.playback)
        stream.playback->seek(Milliseconds(call.argument(0).toInt()));
    else if (call.name == "pause" && stream.playback && call.argument(0).isTruthy())
        stream.playback->pause();
    else if (call.name == "pause" && stream.playback)
        stream.playback->resume(Milliseconds(call.argument(1).toInt()));
}

void MediaServer::play(const Outlet &outlet, Stream &stream, const QString &name)
{
    if (isPublished(name)) {
        outlet.begin(RtmpStatus::playStart);
        m_relays[name].add(outlet);
    } else if (const auto programme = m_catalogue ? m_catalogue(name) : std::nullopt) {
        // Must come before the playback is made, whose constructor sends metadata and packets at
        // once.
        outlet.begin(RtmpStatus::playStart);
        stream.playback = std::make_unique<ClipPlayback>(outlet, clipFor(programme->scene),
                                                         programme->duration, stream.bufferLength);
    } else {
        outlet.peer->sendError(RtmpStatus::streamNotFound, outlet.id);
        return;
    }
    stream.use = Stream::Use::Playing;
    stream.name = name;
}

void MediaServer::publish(const Outlet &outlet, Stream &stream, const QString &name)
{
    if (isPublished(name) || (m_mayPublish && !m_mayPublish(*outlet.peer, name))) {
        outlet.peer->sendError(RtmpStatus::publishBadName, outlet.id);
        return;
    }
    stream.use = Stream::Use::Publishing;
    stream.name = name;
    outlet.begin(RtmpStatus::publishStart);
    // Viewers left from an earlier publisher are still in this relay and are told of the new one.
    m_relays[name].start();
    emit published(name);
}

void MediaServer::close(const Outlet &outlet, Stream &stream)
{
    // Takes the old state out and leaves an unused stream, which keeps only the buffer length. A
    // playback now lives in `closed` and ends with this call.
    const Stream closed = std::exchange(stream, {.bufferLength = stream.bufferLength});
    if (closed.use == Stream::Use::None)
        return;
    const bool wasPublishing = closed.use == Stream::Use::Publishing;
    // For a made-up stream this may create an empty relay, which the check for disuse removes
    // again.
    LiveRelay &relay = m_relays[closed.name];
    if (wasPublishing)
        relay.stop();
    else
        relay.remove(outlet);
    if (relay.isUnused())
        m_relays.erase(closed.name);

    outlet.end(wasPublishing ? RtmpStatus::unpublishSuccess : RtmpStatus::playStop);
    if (wasPublishing)
        emit unpublished(closed.name);
}

void MediaServer::receive(Peer *peer, const RtmpMessage &message)
{
    if (message.type != RtmpMessage::Type::UserControl) {
        const auto found = m_streams.find({peer, message.streamId});
        if (found != m_streams.end() && found->second.use == Stream::Use::Publishing)
            m_relays[found->second.name].pass(message);
        return;
    }
    const auto control = UserControl::parse(message.body);
    if (!control || control->event != UserControl::Event::BufferLength)
        return;
    if (const auto found = m_streams.find({peer, control->subject}); found != m_streams.end()) {
        Stream &stream = found->second;
        // Is kept without a playback too, so a length sent before `play` counts.
        stream.bufferLength = Milliseconds(control->bufferMs);
        if (stream.playback)
            stream.playback->setBufferLength(stream.bufferLength);
    }
}

void MediaServer::forget(Peer *peer)
{
    // Entries are erased only after the loop, since `close` still needs them and erasing would
    // upset the iteration.
    for (auto &[outlet, stream] : m_streams) {
        if (outlet.peer == peer)
            close(outlet, stream);
    }
    std::erase_if(m_streams, [peer](const auto &entry) { return entry.first.peer == peer; });
}

} // namespace sandbox
