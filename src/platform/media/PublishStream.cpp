/*
 * Encodes pictures and sound from the attached devices on a worker and sends the packets through a
 * queue. Everything hangs on m_startTime: it is set when the server confirms the publishing,
 * packet times count from it, and while it is unset nothing is encoded or sent. Finished jobs hand
 * their packets to enqueue(). sendQueued() runs then and again whenever the connection has sent
 * bytes, so the queue empties at the pace of the link.
 */
#include "platform/media/PublishStream.h"

#include "platform/media/codec/PacketHeader.h"
#include "platform/rtmp/RtmpStatus.h"

namespace {

/// An encoder that cannot keep up loses pictures long before it loses sound.
constexpr int mostJobsForAPicture = 8;
constexpr int mostJobsForSound = 200;
/// Packets wait in the queue, where they can still be dropped, rather than in the connection.
constexpr qint64 mostUnsentBytes = 16 << 10;

} // namespace

PublishStream::PublishStream(RtmpConnection &connection)
    : MediaStream(connection, RtmpStatus::unpublishSuccess)
{
    connect(&stream(), &RtmpStream::bytesSent, this, &PublishStream::sendQueued);
    connect(&stream(), &RtmpStream::connectionLost, this, [this] { m_startTime.reset(); });
}

void PublishStream::attachCamera(std::shared_ptr<Camera> camera)
{
    // The camera may be shared and live on with other users, so it has to be disconnected, or its
    // pictures would still arrive here.
    if (m_camera)
        m_camera->disconnect(this);
    m_camera = std::move(camera);
    if (m_camera)
        connect(m_camera.get(), &Camera::pictureReady, this, &PublishStream::encodePicture);
}

void PublishStream::attachMicrophone(std::shared_ptr<Microphone> microphone)
{
    if (m_microphone)
        m_microphone->disconnect(this);
    m_microphone = std::move(microphone);
    if (m_microphone)
        connect(m_microphone.get(), &Microphone::soundReady, this, &PublishStream::encodeSound);
}

void PublishStream::publish(const QString &name)
{
    if (isOpen())
        stream().publish(name);
}

void PublishStream::handleStatus(const QString &code)
{
    // A repeated start is reported but keeps the first start time, so that packet times do not
    // jump back.
    if (code == RtmpStatus::publishStart && !m_startTime) {
        m_startTime = Clock::now();
        // Describes the devices attached at this moment; one attached later is not announced.
        stream().sendMetadata(metadata());
    } else if (code == RtmpStatus::unpublishSuccess) {
        m_startTime.reset();
        m_hasServerEnded = true;
    }
    emit statusReported(code);
}

void PublishStream::stopMedia()
{
    // Cleared first, because jobs already with the worker may still deliver packets, which
    // sendQueued() then leaves unsent.
    m_startTime.reset();
    attachCamera(nullptr);
    attachMicrophone(nullptr);
}

Value PublishStream::metadata() const
{
    Value metadata = Value::record();
    if (m_camera) {
        const VideoSettings &settings = m_camera->settings();
        metadata = metadata.with({{"videocodecid", int(VideoCodec::H264)},
                                  {"width", settings.size.width()},
                                  {"height", settings.size.height()},
                                  {"framerate", settings.framesPerSecond}});
    }
    if (m_microphone) {
        metadata = metadata.with({{"audiocodecid", int(AudioCodec::Aac)},
                                  {"audiosamplerate", m_microphone->settings().sampleRate},
                                  {"stereo", false}});
    }
    return metadata;
}

void PublishStream::encodePicture(const Picture &picture)
{
    // Pictures are dropped before encoding, not after: later pictures build on earlier encoded
    // ones, but not on one that the encoder never saw.
    if (!m_startTime || m_worker.pendingCount() >= mostJobsForAPicture)
        return;
    // Settings and time are captured now, since the camera may have been changed or detached by
    // the time the job runs.
    const auto encode = [this, picture, settings = m_camera->settings(), time = Clock::now() - *m_startTime] {
        // The exchange stands first so that the settings are remembered in any case. The second
        // test covers first settings that happen to equal the remembered ones while there is no
        // encoder yet.
        if (std::exchange(m_encodedSettings, settings) != settings || !m_videoEncoder)
            m_videoEncoder.emplace(settings);
        return m_videoEncoder->encode(picture, time);
    };
    m_worker.run(encode, std::bind_front(&PublishStream::enqueue, this));
}

void PublishStream::encodeSound(const QList<qint16> &samples, Milliseconds time)
{
    // Sound carries the time of its first sample, which can lie before the start: with a start at
    // 5000 ms, samples from 4990 ms would get the time -10 ms.
    if (!m_startTime || time < *m_startTime || m_worker.pendingCount() >= mostJobsForSound)
        return;
    const auto encode = [this, samples, rate = m_microphone->settings().sampleRate,
                         time = time - *m_startTime] {
        if (std::exchange(m_encodedSampleRate, rate) != rate)
            m_audioEncoder.emplace(rate);
        return m_audioEncoder->encode(samples, time);
    };
    m_worker.run(encode, std::bind_front(&PublishStream::enqueue, this));
}

void PublishStream::enqueue(std::vector<MediaPacket> packets)
{
    for (MediaPacket &packet : packets)
        m_queue.push(std::move(packet));
    sendQueued();
}

void PublishStream::sendQueued()
{
    // The limit is tested before each packet, so one packet may overshoot it: with 16000 bytes
    // unsent, below the 16384 allowed, a packet of 5000 still goes out. The next then waits for
    // bytesSent.
    while (m_startTime && stream().unsentBytes() < mostUnsentBytes) {
        const auto packet = m_queue.pop();
        if (!packet)
            break;
        stream().send(*packet);
    }
}
