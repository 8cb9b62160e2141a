#include "platform/device/media/SystemMedia.h"
#include "platform/media/codec/AudioEncoder.h"
#include "support/core/Testing.h"
#include "support/media/MediaClients.h"
#include "support/media/Samples.h"
#include "support/media/ScriptedMediaServer.h"
#include "support/peers/ChildProcess.h"

#include <QStandardPaths>

#include <numbers>

namespace {

constexpr int sampleRate = 44100;
constexpr int toneHertz = 440;
constexpr int toneAmplitude = 16000;

std::vector<MediaPacket> tone(Milliseconds length)
{
    QList<qint16> samples(length * sampleRate / 1s);
    for (qsizetype index = 0; index < samples.size(); ++index)
        samples[index] =
            qint16(toneAmplitude * std::sin(2 * std::numbers::pi * toneHertz * index / sampleRate));
    return AudioEncoder(sampleRate).encode(samples, 0ms);
}

} // namespace

/// A sound server of the test's own, whose microphone hears its speaker.
class PulseAudioTest : public QObject
{
    Q_OBJECT

private slots:
    void soundArrivesAtTheVolumeSet()
    {
        if (QStandardPaths::findExecutable("pulseaudio").isEmpty())
            QSKIP("PulseAudio cannot be installed beside a desktop's PipeWire");
        QTemporaryDir folder;
        const QString socket = folder.filePath("native");
        for (const char *name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"})
            qputenv(name, folder.path().toUtf8());
        qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
        ChildProcess pulse("pulseaudio", {"-n", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm",
                                          "--realtime=no", "-L", "module-null-sink rate=44100 norewinds=1",
                                          "-L", "module-remap-source master=null.monitor", "-L",
                                          "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
        AWAIT(QFile::exists(socket));

        MediaPhone phone;
        phone.clock.setMode(TestClock::Mode::Running);
        phone.device.makeSpeaker = &SystemMedia::openSpeaker;
        QList<qint16> sound;
        const auto microphone = SystemMedia().openMicrophone(
            0, sampleRate, [&](const QList<qint16> &samples) { sound += samples; });
        QVERIFY(microphone);
        const auto isHeardAt = [&](double volume) {
            constexpr int span = sampleRate / 5;
            return sound.size() > span
                   && std::abs(Samples::amplitudeAt(toneHertz, sound.last(span), 1) / toneAmplitude / volume
                               - 1)
                          < 0.05;
        };

        ScriptedMediaServer server;
        Watcher watcher(server.address(), "tone", PlaybackSource::Recording, 2s);
        watcher.stream->setVolume(0.5);
        AWAIT(watcher.heard.contains("Play.Start"));
        server.send(tone(30s), 0s, 30s);
        AWAIT(isHeardAt(0.5));

        watcher.stream->pause();
        AWAIT(Samples::amplitudeAt(toneHertz, sound.last(sampleRate / 10), 1) < 1);
        watcher.stream->setVolume(0.2);
        watcher.stream->resume();
        AWAIT(isHeardAt(0.2));
    }
};

QTEST_GUILESS_MAIN(PulseAudioTest)
#include "PulseAudioTest.moc"
