#include "bench/driver/Phone.h"
#include "bench/driver/Scoreboard.h"
#include "bench/driver/Station.h"
#include "bench/driver/Trials.h"
#include "platform/device/media/GeneratedCapture.h"
#include "support/core/TestClock.h"

#include <QTemporaryFile>
#include <QVideoFrame>

namespace {

/// Lets what a program does only once pass, before its CPU is measured.
constexpr Seconds warmUp = 1s;

struct Showing {
    Seconds firstPicture;
    double cpu;
    double peakMegabytes;
    QSize size;
};

Showing showInApp(const Station &station)
{
    Phone phone(station);
    Program &app = phone.watch();
    const Program::Event first = app.event("picture");
    phone.awaitSteadyPlay();
    return {first.time - app.event("tap").time, app.measureCpu(), app.peakMegabytes(),
            QSizeF(first.figures[0], first.figures[1]).toSize()};
}

/// The player writes the sign just before it draws its first picture.
Showing showInPeer(const QString &name, const QStringList &arguments, const QByteArray &sign)
{
    Program player(name, arguments);
    const Seconds firstPicture = player.awaitText(sign) - player.startTime();
    letPass(warmUp);
    return {firstPicture, player.measureCpu(), player.peakMegabytes()};
}

/// What the test camera and its microphone deliver, as raw files for ffmpeg to send.
class Footage
{
public:
    Footage()
    {
        constexpr Milliseconds length = 10s;
        if (!m_pictures.open() || !m_sound.open())
            qFatal("Cannot write a temporary file");
        TestClock clock;
        GeneratedCapture hardware;
        const auto camera = hardware.openCamera(0, size, 15, std::bind_front(&Footage::keep, this));
        const auto microphone = hardware.openMicrophone(0, 44'100, [this](const QList<qint16> &samples) {
            m_sound.write(reinterpret_cast<const char *>(samples.data()), samples.size() * sizeof(qint16));
        });
        clock.advance(length);
        m_pictures.flush();
        m_sound.flush();
    }

    QStringList inputArguments() const
    {
        return words("-re -f rawvideo -s 480x360 -r 15 -i")
               << m_pictures.fileName() << words("-re -f s16le -ar 44100 -i") << m_sound.fileName();
    }

private:
    static constexpr QSize size{480, 360};

    void keep(QVideoFrame frame)
    {
        frame.map(QVideoFrame::ReadOnly);
        for (int plane = 0; plane < frame.planeCount(); ++plane) {
            const QSize planeSize = plane == 0 ? size : size / 2;
            for (int y = 0; y < planeSize.height(); ++y) {
                const uchar *line = frame.bits(plane) + y * frame.bytesPerLine(plane);
                m_pictures.write(reinterpret_cast<const char *>(line), planeSize.width());
            }
        }
    }

    QTemporaryFile m_pictures;
    QTemporaryFile m_sound;
};

} // namespace

void Trials::play(Station &station, int runs, Scoreboard &board)
{
    for (int run = 0; run < runs; ++run) {
        const Showing app = showInApp(station);
        const auto arguments = [&](const QString &line) {
            return words(line.arg(app.size.width()).arg(app.size.height()).arg(station.streamName()))
                   << station.serverAddress();
        };
        const Showing mpv = showInPeer(
            "mpv",
            arguments("--vo=x11 --quiet --geometry=%1x%2 --stream-lavf-o=rtmp_app=live,rtmp_playpath=%3"),
            "VO: [");
        const Showing ffplay = showInPeer(
            "ffplay", arguments("-nostats -v verbose -x %1 -y %2 -rtmp_app live -rtmp_playpath %3"),
            " texture with ");
        board.add("first_picture", app.firstPicture / 1ms, mpv.firstPicture / 1ms);
        board.add("play_cpu", app.cpu, std::min(ffplay.cpu, mpv.cpu));
        QTextStream(stdout) << QString::asprintf("%22s ffplay %.2f, mpv %.2f\n", "", ffplay.cpu, mpv.cpu);
        board.add("play_memory", app.peakMegabytes, mpv.peakMegabytes);
    }
}

void Trials::publish(Station &station, int runs, Scoreboard &board)
{
    const auto cpuOf = [&](Program sender, const QString &streamName) {
        station.awaitPublisher(streamName);
        letPass(warmUp);
        return sender.measureCpu();
    };
    const Footage footage;
    for (int run = 0; run < runs; ++run) {
        const QString ours = "app" + QString::number(run);
        const QString theirs = "ffmpeg" + QString::number(run);
        const double app = cpuOf({"probe-publisher", {station.serverAddress(), ours}}, ours);
        const double ffmpeg =
            cpuOf({"ffmpeg", footage.inputArguments() + station.sendingArguments(theirs)}, theirs);
        board.add("publish_cpu", app, ffmpeg);
    }
}

void Trials::start(Station &station, int runs, Scoreboard &board)
{
    const auto timeUntil = [](Program &program, const QByteArray &event) {
        return (program.event(event).time - program.startTime()) / 1ms;
    };
    for (int run = 0; run < runs; ++run) {
        const double app = timeUntil(Phone(station).browse(), "rows");
        Program window("probe-window", {});
        board.add("start", app, timeUntil(window, "frame"));
    }
}
