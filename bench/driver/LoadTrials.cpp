#include "bench/driver/Phone.h"
#include "bench/driver/Scoreboard.h"
#include "bench/driver/Trials.h"

#include <list>

namespace {

constexpr int floodLinesPerSecond = 1000;
/// Long enough for one lost picture to stay within a percent.
constexpr Seconds floodSpan = 10s;

/// The regulars of a room talk at the flood's rate for as long as this lives.
class Flood
{
public:
    explicit Flood(sandbox::ChatRoom &room)
        : m_room(room)
    {
        m_timer.startRepeating(1ms);
    }

private:
    void catchUp()
    {
        static const QStringList talkers = sandbox::regulars();
        static const QStringList texts{
            "ㅋㅋㅋㅋ", "안녕하세요! 오늘도 반가워요", "와 대박",
            "방금 그 노래 제목이 뭔가요? 처음 듣는데 너무 좋아서 한 번 더 듣고 싶어요"};
        for (; m_count < (Usage::now() - m_start) / 1s * floodLinesPerSecond; ++m_count) {
            sandbox::Participant(m_room, talkers[m_count % talkers.size()])
                .say(texts[m_count % texts.size()] + ' ' + QString::number(m_count));
        }
    }

    sandbox::ChatRoom &m_room;
    const Seconds m_start = Usage::now();
    int m_count = 0;
    Timer m_timer{[this] { catchUp(); }};
};

struct Rates {
    double pictures;
    double lines;
};

/// Per second, from one picture to another, so that no picture is half counted.
Rates measureRates(Program &app)
{
    constexpr int linesSoFar = 2;
    const qsizetype firstIndex = app.eventCount("picture");
    const Program::Event first = app.event("picture", firstIndex);
    letPass(floodSpan);
    const qsizetype lastIndex = app.eventCount("picture");
    const Program::Event last = app.event("picture", lastIndex);
    const double seconds = (last.time - first.time) / 1s;
    return {(lastIndex - firstIndex) / seconds,
            (last.figures[linesSoFar] - first.figures[linesSoFar]) / seconds};
}

/// The chat server waits until the room stands, so that the time to open it does not flatter the ratio.
Seconds timeToTakeIn(const Station &station, int viewers)
{
    constexpr Seconds slideTime = 300ms;
    Phone phone(station);
    sandbox::Sandbox &service = phone.service();
    const QString code = phone.channel().code;
    phone.channel().viewerLimit = 2 * viewers;
    service.joinCrowd(code, viewers - int(service.room(code).memberIds().size()));

    service.chatServer().stall();
    Program &app = phone.watch();
    app.event("picture");
    letPass(slideTime);

    // The viewer list is the first object that the app asks for. The server has just put it into bytes.
    std::optional<Seconds> start;
    const QObject listener;
    const auto noteRequest = [&](const RtmpMessage &message) {
        if (!start && message.type == RtmpMessage::Type::SharedObject)
            start = Usage::now();
    };
    QObject::connect(&service.chatServer(), &sandbox::RtmpServer::peerConnected, &listener,
                     [&](sandbox::Peer *peer) {
                         QObject::connect(peer, &sandbox::Peer::messageReceived, &listener, noteRequest);
                     });
    service.chatServer().resume();
    for (int index = 0;; ++index) {
        if (const Program::Event shown = app.event("viewers", index); shown.figures[0] >= viewers)
            return shown.time - start.value();
    }
}

} // namespace

void Trials::chatFlood(Station &station, int runs, Scoreboard &board)
{
    constexpr double leastShareOfLines = 0.97;
    for (int run = 0; run < runs; ++run) {
        Phone phone(station);
        Program &app = phone.watch();
        phone.awaitSteadyPlay();
        const Rates silent = measureRates(app);
        const Flood flood(phone.service().room(phone.channel().code));
        const Rates flooded = measureRates(app);
        board.add("chat_flood", flooded.pictures, silent.pictures);
        if (flooded.lines < leastShareOfLines * floodLinesPerSecond)
            qWarning("The app took in only %.0f lines a second", flooded.lines);
    }
}

void Trials::audience(Station &station, int runs, Scoreboard &board)
{
    for (int run = 0; run < runs; ++run)
        board.add("audience", timeToTakeIn(station, 5000) / 1ms, timeToTakeIn(station, 500) / 1ms);
}

/// A run takes minutes and measures no time, so all go side by side.
void Trials::roomCycles(Station &station, int runs, Scoreboard &board)
{
    constexpr int fewVisits = 100;
    constexpr int manyVisits = 1000;
    std::list<Phone> phones;
    std::vector<Program *> apps;
    for (int run = 0; run < runs; ++run)
        apps.push_back(&phones.emplace_back(station).visit(manyVisits));
    for (Program *app : apps) {
        QList<double> megabytes;
        while (megabytes.size() < manyVisits)
            megabytes += app->event("left", megabytes.size()).figures;
        board.add("room_cycles", megabytes[manyVisits - 1], megabytes[fewVisits - 1]);
    }
}
