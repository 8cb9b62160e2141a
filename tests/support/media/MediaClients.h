#pragma once

#include "platform/media/PlaybackStream.h"
#include "platform/media/PublishStream.h"
#include "platform/media/Video.h"
#include "platform/rtmp/RtmpConnection.h"
#include "support/core/TestClock.h"
#include "support/device/FakeDevice.h"

#include <QTemporaryDir>

/// A phone on a frozen clock, which moves only while a test waits for something to be played.
struct MediaPhone {
    /// Passes time in small steps, with the event loop running, until the condition holds.
    [[nodiscard]] bool runsUntil(const std::function<bool()> &condition);

    TestClock clock;
    QTemporaryDir folder;
    FakeDevice device{folder.path()};
};

/// A connection with one stream. `heard` has its status codes without the "NetStream." that opens them.
template<typename Stream>
struct MediaClient {
    explicit MediaClient(const QString &address)
    {
        connection.connectTo(address);
        stream = std::make_unique<Stream>(connection);
        QObject::connect(stream.get(), &Stream::statusReported,
                         [this](const QString &code) { heard.append(code.section('.', 1)); });
    }

    RtmpConnection connection;
    std::unique_ptr<Stream> stream;
    QStringList heard;
};

struct Watcher : MediaClient<PlaybackStream> {
    Watcher(const QString &address, const QString &name, PlaybackSource source, Milliseconds bufferTime);

    /// The number of the picture that is showing, or -1.
    int showing() const { return shown.isEmpty() ? -1 : shown.last(); }

    Video video;
    /// The numbers of all pictures so far.
    QList<int> shown;
};

/// Publishes the first camera and the microphone.
struct Publisher : MediaClient<PublishStream> {
    static constexpr VideoSettings settings{.size = {480, 360},
                                            .framesPerSecond = 15,
                                            .maxBytesPerSecond = 360'000,
                                            .quality = 80,
                                            .keyFrameInterval = 3};

    Publisher(const QString &address, const QString &name);
};
