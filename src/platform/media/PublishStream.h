#pragma once

#include "platform/media/Camera.h"
#include "platform/media/MediaStream.h"
#include "platform/media/Microphone.h"
#include "platform/media/Worker.h"
#include "platform/media/codec/AudioEncoder.h"
#include "platform/media/publishing/SendQueue.h"

/// Publishes a camera and a microphone as H.264 and AAC, from the moment that the server agrees.
class PublishStream : public MediaStream
{
    Q_OBJECT

public:
    explicit PublishStream(RtmpConnection &connection);

    /// Both may be swapped while publishing. Null detaches, and so does `close()`.
    void attachCamera(std::shared_ptr<Camera> camera);
    void attachMicrophone(std::shared_ptr<Microphone> microphone);

    void publish(const QString &name);

private:
    void handleStatus(const QString &code) override;
    void stopMedia() override;
    bool hasServerEnded() const override { return m_hasServerEnded; }

    Value metadata() const;
    void encodePicture(const Picture &picture);
    void encodeSound(const QList<qint16> &samples, Milliseconds time);
    void enqueue(std::vector<MediaPacket> packets);
    void sendQueued();

    std::shared_ptr<Camera> m_camera;
    std::shared_ptr<Microphone> m_microphone;
    /// The time on the `Clock` that both kinds are stamped from, while publishing.
    std::optional<Milliseconds> m_startTime;
    bool m_hasServerEnded = false;
    SendQueue m_queue;

    // Only the worker touches these.
    std::optional<VideoEncoder> m_videoEncoder;
    VideoSettings m_encodedSettings;
    std::optional<AudioEncoder> m_audioEncoder;
    int m_encodedSampleRate = 0;

    Worker m_worker;
};
