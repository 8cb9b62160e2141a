/*
 * Implements the speaker, cameras and microphone on Qt Multimedia. An open call looks up the
 * devices afresh, gives null when the wanted one is absent, and otherwise returns an object that
 * starts the device in its constructor and owns the Qt objects behind it. Qt's sound system is
 * started through a message filter before the devices are listed, so that its warning stays out of
 * the log.
 */
#include "platform/device/media/SystemMedia.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QCamera>
#include <QDir>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

using std::chrono::microseconds;

namespace {

/// Having no sound server is no fault, but Qt warns of it as it starts, outside any logging category.
void startSoundQuietly()
{
    // The handler must be a plain function, so its lambda captures nothing and finds the earlier
    // handler here. Once set, it also marks that the quiet start has been done.
    static QtMessageHandler usualHandler = nullptr;
    if (usualHandler)
        return;
    usualHandler = qInstallMessageHandler([](QtMsgType type, const auto &context, const QString &text) {
        if (!text.startsWith("PulseAudioService"))
            usualHandler(type, context, text);
    });
    // Called for its side effect of starting the sound system while the filter is in place.
    QMediaDevices::audioOutputs();
    qInstallMessageHandler(usualHandler);
}

// Device nodes are not regular files, so the listing has to ask for system entries.
QList<QCameraDevice> cameras()
{
    // Asking Qt loads a whole media framework, which a machine without cameras is spared.
    if (QDir("/dev").entryList({"video*"}, QDir::System).isEmpty())
        return {};
    startSoundQuietly();
    return QMediaDevices::videoInputs();
}

QAudioFormat soundFormat(int sampleRate, int channelCount)
{
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(sampleRate);
    format.setChannelCount(channelCount);
    return format;
}

class SystemSpeaker : public Speaker
{
public:
    explicit SystemSpeaker(const QAudioDevice &device)
        : m_sink(device, soundFormat(sampleRate, channelCount))
    {
        // Has to precede the start, after which a new size has no effect. Half a second of 44100
        // stereo frames at 4 bytes comes to 88200 bytes.
        m_sink.setBufferSize(m_sink.format().bytesForDuration(microseconds(capacity).count()));
        m_output = m_sink.start();
    }

    // A reset discards what is still buffered instead of playing it out.
    ~SystemSpeaker() override { m_sink.reset(); }

    void write(const QList<qint16> &samples) override
    {
        if (!m_output)
            return;
        const qint64 byteCount =
            m_output->write(reinterpret_cast<const char *>(samples.data()), samples.size() * sizeof(qint16));
        // Counts what the sink accepted, which may be less than was offered; an error of -1 counts
        // as 0. Lost samples therefore do not lengthen the delay.
        m_writtenFrames += m_sink.format().framesForBytes(std::max<qint64>(byteCount, 0));
    }

    microseconds delay() const override
    {
        // Written time minus played time: 22050 frames are 500000 microseconds, and with 300000 of
        // them processed the delay is 200000.
        const microseconds written = microseconds(1s) * m_writtenFrames / sampleRate;
        return std::max(written - microseconds(m_sink.processedUSecs()), 0us);
    }

    void setPaused(bool isPaused) override { isPaused ? m_sink.suspend() : m_sink.resume(); }
    void setVolume(double volume) override { m_sink.setVolume(volume); }

private:
    QAudioSink m_sink;
    QPointer<QIODevice> m_output;
    qint64 m_writtenFrames = 0;
};

class SystemCamera : public Capture
{
public:
    SystemCamera(const QCameraDevice &device, QSize size, int framesPerSecond,
                 CaptureHardware::FrameHandler handler)
        : m_camera(device)
    {
        // The frame rate counts most, then the shape, then the size.
        const auto distance = [&](const QCameraFormat &format) {
            const QSize offered = format.resolution();
            // The tuple compares from left to right, and false sorts before true. For a wish of
            // 640x480, 320x240 beats 1280x720 at a sufficient rate, because shape is compared
            // before size. JPEG loses when all else is equal.
            return std::tuple(format.maxFrameRate() < framesPerSecond,
                              offered.width() * size.height() != offered.height() * size.width(),
                              offered.width() < size.width(), std::abs(offered.width() - size.width()),
                              format.pixelFormat() == QVideoFrameFormat::Format_Jpeg);
        };
        // A camera that lists no formats keeps its default one.
        if (const auto formats = device.videoFormats(); !formats.isEmpty())
            m_camera.setCameraFormat(std::ranges::min(formats, {}, distance));

        // Queued, so the handler runs from the event loop of the sink's thread, whichever thread
        // brings the frame. Calls still waiting are dropped with the sink.
        QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, &m_sink, std::move(handler),
                         Qt::QueuedConnection);
        m_session.setCamera(&m_camera);
        m_session.setVideoSink(&m_sink);
        m_camera.start();
    }

private:
    // Members are destroyed in reverse order, so the session goes before the camera and the sink
    // it refers to.
    QVideoSink m_sink;
    QCamera m_camera;
    QMediaCaptureSession m_session;
};

class SystemMicrophone : public Capture
{
public:
    SystemMicrophone(const QAudioDevice &device, int sampleRate, CaptureHardware::SampleHandler handler)
        : m_source(device, soundFormat(sampleRate, 1))
    {
        QIODevice *const input = m_source.start();
        if (!input)
            return;
        // With the input as context, the connection ends when the input is deleted.
        QObject::connect(input, &QIODevice::readyRead, input, [input, handler = std::move(handler)] {
            const QByteArray bytes = input->readAll();
            QList<qint16> samples(bytes.size() / sizeof(qint16));
            if (samples.isEmpty())
                return;
            std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(qint16));
            handler(std::move(samples));
        });
    }

private:
    QAudioSource m_source;
};

} // namespace

std::unique_ptr<Speaker> SystemMedia::openSpeaker()
{
    startSoundQuietly();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    return device.isNull() ? nullptr : std::make_unique<SystemSpeaker>(device);
}

int SystemMedia::cameraCount()
{
    return int(cameras().size());
}

std::unique_ptr<Capture> SystemMedia::openCamera(int index, QSize size, int framesPerSecond,
                                                 FrameHandler handler)
{
    // An index out of range, also a negative one, yields a null device.
    const QCameraDevice device = cameras().value(index);
    return device.isNull()
               ? nullptr
               : std::make_unique<SystemCamera>(device, size, framesPerSecond, std::move(handler));
}

std::unique_ptr<Capture> SystemMedia::openMicrophone(int index, int sampleRate, SampleHandler handler)
{
    startSoundQuietly();
    QList<QAudioDevice> devices = QMediaDevices::audioInputs();
    // Moves the default input to index 0 and keeps the others in order: A, B, C with B as default
    // becomes B, A, C.
    std::stable_partition(devices.begin(), devices.end(), std::mem_fn(&QAudioDevice::isDefault));
    const QAudioDevice device = devices.value(index);
    return device.isNull() ? nullptr
                           : std::make_unique<SystemMicrophone>(device, sampleRate, std::move(handler));
}
