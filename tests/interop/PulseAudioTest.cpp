#include "platform/device/media/SystemMedia.h"
#include "platform/media/codec/AudioEncoder.h"
#include "platform/media/playback/Presenter.h"
#include "support/core/Testing.h"
#include "support/media/MediaClients.h"
#include "support/media/Samples.h"
#include "support/media/ScriptedMediaServer.h"
#include "support/peers/ChildProcess.h"

#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>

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

/// A sound server of its own, whose microphone hears its speaker. Qt keeps its connection to the first that
/// it finds for the life of the process, so one serves all the tests.
struct SoundServer {
    SoundServer()
    {
        for (const char *name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"})
            qputenv(name, folder.path().toUtf8());
        qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
        pulse.emplace("pulseaudio",
                      QStringList{"-n", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm",
                                  "--realtime=no", "-L", "module-null-sink rate=44100 norewinds=1", "-L",
                                  "module-remap-source master=null.monitor", "-L",
                                  "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    }

    bool isUp() const { return QFile::exists(socket); }

    QTemporaryDir folder;
    const QString socket = folder.filePath("native");
    std::optional<ChildProcess> pulse;
};

constexpr qint16 clickAmplitude = 20000;
constexpr int clickLength = 64;
constexpr Milliseconds watch = 120s;
constexpr Milliseconds settling = 20s;

/// The straight line that fits the points best, from a count to a time.
std::function<double(double)> fittedLine(const std::vector<std::pair<Milliseconds, qint64>> &points)
{
    double meanX = 0, meanY = 0;
    for (const auto &[time, count] : points) {
        meanX += double(count) / double(points.size());
        meanY += double(time.count()) / double(points.size());
    }
    double covariance = 0, variance = 0;
    for (const auto &[time, count] : points) {
        covariance += (double(count) - meanX) * (double(time.count()) - meanY);
        variance += (double(count) - meanX) * (double(count) - meanX);
    }
    return [=, slope = covariance / variance](double x) { return meanY + slope * (x - meanX); };
}

} // namespace

/// The system's speaker on a real sound server.
class PulseAudioTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("pulseaudio").isEmpty())
            QSKIP("PulseAudio cannot be installed beside a desktop's PipeWire");
        m_server.emplace();
        AWAIT(m_server->isUp());
    }

    void soundArrivesAtTheVolumeSet()
    {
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

        ScriptedMediaServer mediaServer;
        Watcher watcher(mediaServer.address(), "tone", PlaybackSource::Recording, 2s);
        watcher.stream->setVolume(0.5);
        AWAIT(watcher.heard.contains("Play.Start"));
        mediaServer.send(tone(30s), 0s, 30s);
        AWAIT(isHeardAt(0.5));

        watcher.stream->pause();
        AWAIT(Samples::amplitudeAt(toneHertz, sound.last(sampleRate / 10), 1) < 1);
        watcher.stream->setVolume(0.2);
        watcher.stream->resume();
        AWAIT(isHeardAt(0.2));
    }

    /// The sound server now and then reports that it has played less than it has, and catches up over
    /// seconds; a picture must show with its sound all the same.
    void aPictureShowsWithItsSoundForMinutes()
    {
        MediaPhone phone;
        phone.clock.setMode(TestClock::Mode::Running);
        phone.device.makeSpeaker = &SystemMedia::openSpeaker;

        // A click at each second of the sound; it is heard where the microphone's samples rise.
        std::vector<qint64> clicks;
        // When each block of the microphone's samples came, with how many had come by then.
        std::vector<std::pair<Milliseconds, qint64>> blocks;
        qint64 heardCount = 0;
        const auto microphone =
            SystemMedia().openMicrophone(0, Speaker::sampleRate, [&](const QList<qint16> &samples) {
                for (qsizetype index = 0; index < samples.size(); ++index)
                    if (std::abs(samples[index]) > clickAmplitude / 2
                        && (clicks.empty() || heardCount + index - clicks.back() > Speaker::sampleRate / 2))
                        clicks.push_back(heardCount + index);
                heardCount += samples.size();
                blocks.emplace_back(Clock::now(), heardCount);
            });
        QVERIFY(microphone);

        constexpr int framesPerSound = 1024;
        constexpr int framesPerSecond = 15;
        Presenter presenter;
        qint64 pictureCount = 0;
        qint64 soundCount = 0;
        const Picture picture = Picture::fromImage(QImage(2, 2, QImage::Format_RGB32));
        const auto soundTime = [&](qint64 number) {
            return 1000ms * number * framesPerSound / Speaker::sampleRate;
        };
        const auto supply = [&] {
            for (; presenter.waitingPictureCount() < 3; ++pictureCount)
                presenter.add({1000ms * pictureCount / framesPerSecond, picture});
            for (; soundTime(soundCount) < presenter.position() + 600ms; ++soundCount) {
                QList<qint16> samples(framesPerSound * Speaker::channelCount);
                for (qint64 frame = soundCount * framesPerSound; frame < (soundCount + 1) * framesPerSound;
                     ++frame)
                    if (frame >= Speaker::sampleRate && frame % Speaker::sampleRate < clickLength)
                        std::fill_n(samples.begin() + (frame % framesPerSound) * Speaker::channelCount,
                                    Speaker::channelCount, clickAmplitude);
                presenter.sound().add({soundTime(soundCount), samples});
            }
        };
        // When the picture at each whole second showed.
        std::map<qint64, Milliseconds> shownAt;
        QObject::connect(&presenter, &Presenter::advanced, supply);
        QObject::connect(&presenter, &Presenter::pictureDue, [&] {
            if (const qint64 number = pictureCount - presenter.waitingPictureCount() - 1;
                number % framesPerSecond == 0)
                shownAt[number / framesPerSecond] = Clock::now();
        });
        presenter.sound().open();
        supply();
        presenter.setRunning(true);
        // Waiting as the test library does would leave the timers late by up to 10 ms.
        QEventLoop loop;
        QTimer::singleShot(watch, &loop, &QEventLoop::quit);
        loop.exec();
        presenter.setRunning(false);
        QVERIFY(clicks.size() > watch / 1s - 5);

        // The microphone's samples come at the sound server's pace, a block at a time, so the line through
        // the blocks' arrivals tells when each sample was heard, give or take a constant.
        const auto heardAt = [line = fittedLine(blocks)](qint64 sample) { return line(double(sample)); };
        std::vector<double> offsets;
        for (const auto &[second, shownTime] : shownAt) {
            // As it starts, the sound server tells its progress late, and has not yet said how late.
            if (second * 1s < settling)
                continue;
            const double shown = double(shownTime.count());
            const auto heard =
                std::ranges::min(clicks, {}, [&](qint64 click) { return std::abs(heardAt(click) - shown); });
            offsets.push_back(heardAt(heard) - shown);
        }
        QVERIFY(offsets.size() > (watch - settling) / 1s - 5);
        const auto [least, most] = std::ranges::minmax(offsets);
        QStringList each;
        for (const double offset : offsets)
            each.append(QString::number(offset, 'f', 0));
        QVERIFY2(most - least < 10,
                 qPrintable("The sound came before the picture by " + each.join(' ') + " ms"));
    }

private:
    std::optional<SoundServer> m_server;
};

QTEST_GUILESS_MAIN(PulseAudioTest)
#include "PulseAudioTest.moc"
