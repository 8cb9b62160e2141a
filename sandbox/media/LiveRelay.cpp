/*
 * Fans a publisher's packets out to viewers, with two flags per viewer for what it still lacks.
 * Metadata and codec headers are stored when they arrive and go out just before the viewer's next
 * packet; pictures are held back until a key frame. Stopping forgets the stored headers but keeps
 * the viewers, so that `start` can greet them for the next publisher.
 */
#include "sandbox/media/LiveRelay.h"

#include "platform/media/codec/PacketHeader.h"
#include "platform/rtmp/Amf0.h"

namespace sandbox {
namespace {

/// A viewer with more than this unread misses what is published meanwhile.
constexpr qint64 maxBacklog = 1 << 20;

} // namespace

void LiveRelay::start()
{
    m_isOnAir = true;
    for (auto &[viewer, needs] : m_viewers) {
        viewer.begin(RtmpStatus::publishNotify);
        needs = {};
    }
}

void LiveRelay::stop()
{
    m_isOnAir = false;
    m_metadata = {};
    m_configurations.clear();
    for (const auto &[viewer, needs] : m_viewers)
        viewer.end(RtmpStatus::unpublishNotify);
}

void LiveRelay::add(const Outlet &viewer)
{
    m_viewers[viewer] = {};
}

void LiveRelay::pass(const RtmpMessage &message)
{
    if (message.type == RtmpMessage::Type::Data)
        keepMetadata(message.body);
    const auto packet = MediaPacket::from(message);
    const auto header = packet ? PacketHeader::read(*packet) : std::nullopt;
    if (!header)
        return;
    if (header->role == PacketHeader::Role::Configuration) {
        m_configurations[packet->kind] = *packet;
        renewHeaders();
        return;
    }

    for (auto &[viewer, needs] : m_viewers) {
        // Skips sound as well as pictures. Later pictures may build on a skipped one, so after
        // catching up only a key frame can resume the video.
        if (viewer.peer->unsentBytes() > maxBacklog) {
            needs.keyFrame = true;
            continue;
        }
        if (std::exchange(needs.headers, false))
            sendHeaders(viewer, packet->timestampMs);
        const bool isPicture = packet->kind == MediaPacket::Kind::Video;
        if (isPicture && header->role == PacketHeader::Role::KeyFrame)
            needs.keyFrame = false;
        // Sound needs no key frame and passes at once.
        if (!isPicture || !needs.keyFrame)
            viewer.send(*packet);
    }
}

void LiveRelay::keepMetadata(const QByteArray &data)
{
    const auto values = Amf0::readAll(data);
    // A publisher puts a command name before "onMetaData" and the record; data of another shape is
    // not kept.
    if (values && values->size() == 3 && values->at(1) == "onMetaData") {
        m_metadata = values->back();
        renewHeaders();
    }
}

void LiveRelay::renewHeaders()
{
    for (auto &[viewer, needs] : m_viewers)
        needs.headers = true;
}

void LiveRelay::sendHeaders(const Outlet &viewer, quint32 timestampMs) const
{
    if (!m_metadata.isNull())
        viewer.sendMetadata(m_metadata);
    for (const auto &[kind, configuration] : m_configurations)
        viewer.send({kind, timestampMs, configuration.body});
}

} // namespace sandbox
