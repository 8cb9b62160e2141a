#include "bench/driver/Flood.h"
#include "bench/driver/Phone.h"
#include "bench/driver/Scoreboard.h"
#include "bench/driver/ScreenReader.h"
#include "bench/driver/SoundReader.h"
#include "bench/driver/Station.h"
#include "bench/driver/Trials.h"
#include "platform/device/media/GeneratedCapture.h"
#include "support/core/TestClock.h"

#include <QTemporaryFile>
#include <QVideoFrame>

#include <list>

namespace {

/// Lets what a program does only once pass, before its CPU is measured.
constexpr Seconds warmUp = 1s;
/// A peer that has shown nothing by then is taken to show nothing at all.
constexpr Seconds peerPatience = 15s;
/// Latency is measured once playing has long settled, over this many pictures.
constexpr Seconds settling = 30s;
constexpr int latencySamples = 75;

/// The buffer that a live room starts with, against which the time to a moving picture and the latency
/// are held.
constexpr Seconds startBuffer = 2s;

struct Showing {
    Seconds firstPicture;
    double cpu;
    double peakMegabytes;
};

struct AppShowing : Showing {
    /// From the first picture to the next, which comes with sound.
    Seconds movingPicture;
    /// The median age of the pictures shown after playing has settled.
    Seconds latency;
    QSize size;
};

/// A player with its defaults, or with the settings for live streams that a user would pick. Its window lies
/// in the top left corner of the screen.
struct Peer {
    QString name;
    QString program;
    QString arguments;
};

const Peer peers[] = {
    {"mpv", "mpv", "--vo=x11 --quiet --geometry=%1x%2+%4+0 --stream-lavf-o=rtmp_app=live,rtmp_playpath=%3"},
    {"mpv low-latency", "mpv",
     "--profile=low-latency --untimed --vo=x11 --quiet --geometry=%1x%2+%4+0 "
     "--stream-lavf-o=rtmp_app=live,rtmp_playpath=%3"},
    {"ffplay", "ffplay", "-nostats -x %1 -y %2 -left %4 -top 0 -rtmp_app live -rtmp_playpath %3"},
    {"ffplay nobuffer", "ffplay",
     "-fflags nobuffer -flags low_delay -analyzeduration 100000 -nostats -x %1 -y %2 -left %4 -top 0 "
     "-rtmp_app live -rtmp_playpath %3"},
};

/// The words that start a peer with its window so far from the screen's left edge.
QStringList commandOf(const Peer &peer, QSize size, const Station &station, int left = 0)
{
    return words(peer.arguments.arg(size.width()).arg(size.height()).arg(station.streamName()).arg(left))
           << station.serverAddress();
}

/// Pictures are reported with their size, the chat lines so far, their frame number, the playing position,
/// the place of their top left corner on the screen and where the app's window ends on the right.
enum Figure { width, height, frameNumber = 3, position, screenLeft, screenTop, windowRight };

Seconds medianOf(std::vector<Seconds> spans)
{
    std::ranges::nth_element(spans, spans.begin() + std::ssize(spans) / 2);
    return spans[spans.size() / 2];
}

Seconds latencyOf(const Station &station, Program &app, Seconds from)
{
    while (Usage::now() < from)
        letPass(std::min<Seconds>(from - Usage::now(), 10s));
    qsizetype index = 0;
    while (app.event("picture", index).time < from)
        ++index;
    std::vector<Seconds> ages;
    for (const qsizetype end = index + latencySamples; index < end; ++index) {
        const Program::Event shown = app.event("picture", index);
        if (const auto sent = station.sendingTime(int(shown.figures[frameNumber])))
            ages.push_back(shown.time - *sent);
    }
    if (ages.size() < latencySamples / 2)
        qFatal("The frame numbers of the pictures that the app shows are unknown");
    return medianOf(ages);
}

AppShowing showInApp(Station &station, double phase)
{
    Phone phone(station);
    station.awaitPhase(phase);
    Program &app = phone.watch();
    const Program::Event first = app.event("picture");
    const Seconds tap = app.event("tap").time;
    qsizetype moving = 1;
    while (app.event("picture", moving).figures[position] <= first.figures[position])
        ++moving;
    QTextStream(stdout) << QString::asprintf("%22s the tap came %.0f ms after a key frame\n", "",
                                             station.phaseAt(tap) / 1ms);
    phone.awaitSteadyPlay();
    const double cpu = app.measureCpu();
    const Seconds latency = latencyOf(station, app, first.time + settling);
    return {{first.time - tap, cpu, app.peakMegabytes()},
            app.event("picture", moving).time - first.time,
            latency,
            QSizeF(first.figures[width], first.figures[height]).toSize()};
}

/// A picture counts once its frame number can be read off the screen, so that one decoded from no key frame
/// does not.
std::optional<Showing> showInPeer(const Station &station, const Peer &peer, const QStringList &arguments,
                                  int width)
{
    constexpr Seconds oldestPlausible = 20s;
    ScreenReader screen;
    Program player(peer.program, arguments);
    const bool isShown = awaitWithin(peerPatience, [&] {
        const auto number = screen.frameNumber(width);
        const auto sent = number ? station.sendingTime(*number) : std::nullopt;
        return sent && Usage::now() - *sent < oldestPlausible;
    });
    const Seconds shown = Usage::now();
    if (!isShown) {
        QTextStream(stdout) << QString::asprintf("%22s %s showed no picture in %.0f s\n", "",
                                                 qUtf8Printable(peer.name), peerPatience / 1s);
        return std::nullopt;
    }
    letPass(warmUp);
    return Showing{shown - player.startTime(), player.measureCpu(), player.peakMegabytes()};
}

/// Each figure is held against the peer that did best on it, of those that showed a picture.
void addBeside(Scoreboard &board, const QString &name, double app,
               const std::vector<std::pair<QString, Showing>> &shown, double (*figureOf)(const Showing &))
{
    const auto best =
        std::ranges::min_element(shown, {}, [&](const auto &peer) { return figureOf(peer.second); });
    if (best != shown.end())
        board.add(name, app, figureOf(best->second), best->first);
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
        return words("-v error -re -f rawvideo -s 480x360 -r 15 -i")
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

/// A long watch, after which the drifts are measured.
constexpr Seconds driftSettling = 30s;
constexpr Seconds driftSpan = 10min;
/// Peers for the long watch, which sit beside each other at the top of the screen, right of the app's window.
const Peer *const driftPeers[] = {&peers[0], &peers[2]};
constexpr int gapBetweenWindows = 20;
/// The room's chat in the long watch, as busy as a popular room's.
constexpr int driftChatLines = 20;

/// How fast two delays behind the publisher change, in ms an hour.
struct Drift {
    /// Of the sound's delay minus the screen's.
    double av;
    /// Of the screen's.
    double delay;
    /// How far the sound's delay minus the screen's strays from its line, from the 5th to the 95th
    /// percentile, in ms.
    double avSpread;
};

/// The line that fits points of seconds against seconds best.
struct Line {
    explicit Line(const std::vector<std::pair<Seconds, Seconds>> &points)
    {
        if (points.size() < 2)
            qFatal("Too little was measured to tell a drift");
        const double count = double(points.size());
        for (const auto &[x, y] : points) {
            meanX += x.count() / count;
            meanY += y.count() / count;
        }
        double covariance = 0, variance = 0;
        for (const auto &[x, y] : points) {
            covariance += (x.count() - meanX) * (y.count() - meanY);
            variance += (x.count() - meanX) * (x.count() - meanX);
        }
        slope = covariance / variance;
    }

    double msAnHour() const { return slope * (1h / 1ms); }
    Seconds at(Seconds x) const { return Seconds(meanY + slope * (x.count() - meanX)); }

    double meanX = 0, meanY = 0, slope = 0;
};

double msAnHour(const std::vector<std::pair<Seconds, Seconds>> &points)
{
    return Line(points).msAnHour();
}

/// From the 5th to the 95th percentile of how far the points lie from their line, in ms.
double spreadAbout(const Line &line, const std::vector<std::pair<Seconds, Seconds>> &points)
{
    std::vector<double> distances;
    for (const auto &[x, y] : points)
        distances.push_back((y - line.at(x)) / 1ms);
    std::ranges::sort(distances);
    return distances[distances.size() * 95 / 100] - distances[distances.size() * 5 / 100];
}

/// What one player showed, each picture at the time that it first showed.
class Watching
{
public:
    void show(int frame, Seconds time)
    {
        if (m_shown.empty() || frame > m_shown.back().frame)
            m_shown.push_back({frame, time});
    }

    /// From the pictures shown and the clicks heard since then.
    Drift driftSince(Seconds from, const Station &station, const std::vector<Seconds> &clicks) const
    {
        std::vector<std::pair<Seconds, Seconds>> delays;
        for (const auto &[frame, shown] : m_shown) {
            if (const auto sent = station.sendingTime(frame); sent && shown >= from)
                delays.emplace_back(*sent, shown - *sent);
        }
        std::vector<std::pair<Seconds, Seconds>> offsets;
        for (const Seconds heard : clicks) {
            // The screen's delay tells which click it was, as the sound is far less than one interval off.
            const auto before = std::ranges::upper_bound(m_shown, heard, {}, &Shown::time);
            if (heard < from || before == m_shown.begin())
                continue;
            const auto screenDelay = delayOf(*std::prev(before), station);
            const auto guess = screenDelay ? station.frameSentBy(heard - *screenDelay) : std::nullopt;
            if (!guess)
                continue;
            const int clickFrame =
                int(std::lround(double(*guess) / Station::framesPerClick)) * Station::framesPerClick;
            const auto showing = std::ranges::lower_bound(m_shown, clickFrame, {}, &Shown::frame);
            const auto sent = station.sendingTime(clickFrame);
            const auto pictureDelay = showing == m_shown.end() ? std::nullopt : delayOf(*showing, station);
            if (sent && pictureDelay && showing->frame - clickFrame < Station::framesPerClick / 2)
                offsets.emplace_back(*sent, heard - *sent - *pictureDelay);
        }
        const Line offsetLine(offsets);
        return {offsetLine.msAnHour(), msAnHour(delays), spreadAbout(offsetLine, offsets)};
    }

    /// How fast this player's showing times move away from another's record of the same pictures, in ms an
    /// hour, and by how much they differ in the middle.
    std::pair<double, Seconds> laterThan(const Watching &other, Seconds from) const
    {
        std::vector<std::pair<Seconds, Seconds>> lags;
        for (const auto &[frame, shown] : m_shown) {
            const auto theirs = std::ranges::lower_bound(other.m_shown, frame, {}, &Shown::frame);
            if (shown >= from && theirs != other.m_shown.end() && theirs->frame == frame)
                lags.emplace_back(shown, shown - theirs->time);
        }
        if (lags.empty())
            qFatal("The two records of the pictures have none in common");
        std::vector<Seconds> spans;
        for (const auto &lag : lags)
            spans.push_back(lag.second);
        return {msAnHour(lags), medianOf(spans)};
    }

private:
    struct Shown {
        int frame;
        Seconds time;
    };

    static std::optional<Seconds> delayOf(const Shown &shown, const Station &station)
    {
        const auto sent = station.sendingTime(shown.frame);
        return sent ? std::optional(shown.time - *sent) : std::nullopt;
    }

    std::vector<Shown> m_shown;
};

/// A peer in the long watch, beside the app.
struct DriftPeer {
    DriftPeer(const Peer &peer, const Station &station, QSize size, int left)
        : peer(peer)
        , left(left)
        , player(peer.program, commandOf(peer, size, station, left))
    {
    }

    const Peer &peer;
    const int left;
    Program player;
    std::optional<SoundReader> sound;
    Watching watching;
};

} // namespace

void Trials::play(Station &station, int runs, Scoreboard &board)
{
    const QString suffix = station.suffix();
    for (int run = 0; run < runs; ++run) {
        // The start falls at another place between two key frames each time.
        const double phase = double(run) / runs;
        const AppShowing app = showInApp(station, phase);
        std::vector<std::pair<QString, Showing>> shown;
        for (const Peer &peer : peers) {
            station.awaitPhase(phase);
            const auto showing =
                showInPeer(station, peer, commandOf(peer, app.size, station), app.size.width());
            if (showing)
                shown.emplace_back(peer.name, *showing);
        }
        addBeside(board, "first_picture" + suffix, app.firstPicture / 1ms, shown,
                  [](const Showing &peer) { return peer.firstPicture / 1ms; });
        board.add("moving_picture" + suffix, app.movingPicture / 1ms, startBuffer / 1ms);
        board.add("latency" + suffix, app.latency / 1ms, startBuffer / 1ms);
        addBeside(board, "play_cpu" + suffix, app.cpu, shown, [](const Showing &peer) { return peer.cpu; });
        addBeside(board, "play_memory" + suffix, app.peakMegabytes, shown,
                  [](const Showing &peer) { return peer.peakMegabytes; });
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

void Trials::drift(Station &station, int, Scoreboard &board)
{
    constexpr Seconds oldestPlausible = 20s;
    Phone phone(station);
    Program &app = phone.watch();
    phone.awaitSteadyPlay();
    const Flood chat(phone.service().room(phone.channel().code), driftChatLines);
    const Program::Event settled = app.event("picture", app.eventCount("picture") - 1);
    const QSize size = QSizeF(settled.figures[width], settled.figures[height]).toSize();
    const QPoint appPicture(int(std::lround(settled.figures[screenLeft])),
                            int(std::lround(settled.figures[screenTop])));
    const int peersLeft = int(settled.figures[windowRight]) + gapBetweenWindows;
    QTextStream(stdout) << QString::asprintf("%22s the app shows its picture at %d, %d\n", "", appPicture.x(),
                                             appPicture.y());
    const SoundReader appSound(app.processId());

    std::list<DriftPeer> beside;
    for (const Peer *peer : driftPeers) {
        beside.emplace_back(*peer, station, size,
                            peersLeft + int(beside.size()) * (size.width() + gapBetweenWindows));
    }
    // The app's pictures are read off the screen as the peers' are, so that a drift on the way from its
    // probe to the screen shows too.
    Watching appOnScreen;
    ScreenReader screen;
    const auto look = [&](Watching &watching, int left, int top) {
        const auto number = screen.frameNumber(size.width(), left, top);
        const auto sent = number ? station.sendingTime(*number) : std::nullopt;
        if (sent && Usage::now() - *sent < oldestPlausible)
            watching.show(*number, Usage::now());
    };
    Timer looking([&] {
        look(appOnScreen, appPicture.x(), appPicture.y());
        for (DriftPeer &peer : beside)
            look(peer.watching, peer.left, 0);
    });
    looking.startRepeating(5ms);
    for (DriftPeer &peer : beside)
        peer.sound.emplace(peer.player.processId());

    const Seconds from = Usage::now() + driftSettling;
    while (Usage::now() < from + driftSpan)
        letPass(std::min<Seconds>(from + driftSpan - Usage::now(), 10s));
    looking.stop();

    const auto print = [](const QString &player, const QString &way, const Drift &drift) {
        QTextStream(stdout) << QString::asprintf(
            "%22s %s, %s: sound against picture %+.1f ms/h within %.0f ms, screen %+.1f ms/h\n", "",
            qUtf8Printable(player), qUtf8Printable(way), drift.av, drift.avSpread, drift.delay);
    };
    Watching appByProbe;
    for (qsizetype index = 0; index < app.eventCount("picture"); ++index) {
        const Program::Event shown = app.event("picture", index);
        appByProbe.show(int(shown.figures[frameNumber]), shown.time);
    }
    const auto [lagDrift, lag] = appOnScreen.laterThan(appByProbe, from);
    QTextStream(stdout) << QString::asprintf(
        "%22s the app's screen behind its probe: %.1f ms, moving by %+.1f ms/h; %lld lines in the chat\n", "",
        lag / 1ms, lagDrift, qlonglong(app.event("picture", app.eventCount("picture") - 1).figures[2]));
    print("the app", "probe", appByProbe.driftSince(from, station, appSound.clicks()));
    print("the app", "sound by its samples",
          appOnScreen.driftSince(from, station, appSound.clicksBySamples()));
    const Drift ours = appOnScreen.driftSince(from, station, appSound.clicks());
    print("the app", "screen", ours);
    std::vector<std::pair<QString, Drift>> theirs;
    for (const DriftPeer &peer : beside) {
        print(peer.peer.name, "sound by its samples",
              peer.watching.driftSince(from, station, peer.sound->clicksBySamples()));
        const Drift drift = peer.watching.driftSince(from, station, peer.sound->clicks());
        print(peer.peer.name, "screen", drift);
        theirs.emplace_back(peer.peer.name, drift);
    }
    // The peer whose drift is the smallest is the anchor.
    const auto addBesideBest = [&](const QString &name, double Drift::*figure) {
        const auto best = std::ranges::min_element(
            theirs, {}, [&](const auto &peer) { return std::abs(peer.second.*figure); });
        board.add(name, ours.*figure, best->second.*figure, best->first);
    };
    addBesideBest("av_drift", &Drift::av);
    addBesideBest("delay_drift", &Drift::delay);
}
