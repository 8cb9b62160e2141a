#pragma once

#include <QPointer>

#include <memory>

class Camera;
class Microphone;
class PublishStream;
class Video;

/// The user's own camera and microphone, with the video that previews them and the stream that sends them.
/// Either device may be missing.
class OwnCapture
{
public:
    explicit OwnCapture(Video &preview);

    /// Takes the camera in use, in place of the one before, on the preview and on the stream.
    void open(const QString &quality);
    void sendOn(PublishStream &stream);
    /// Closes both devices and blanks the preview.
    void release();

    bool hasCamera() const { return m_camera != nullptr; }
    /// Mirrors the preview for the camera that faces the user.
    void mirrorFrontCamera();

private:
    void attach();

    Video &m_preview;
    QPointer<PublishStream> m_stream;
    std::shared_ptr<Camera> m_camera;
    std::shared_ptr<Microphone> m_microphone;
};
