#include "bench/driver/Flood.h"
#include "bench/driver/Phone.h"
#include "bench/driver/Scoreboard.h"
#include "bench/driver/Trials.h"

#include <list>
#include <random>

namespace {

/// Long enough for one lost picture to stay within a percent.
constexpr Seconds floodSpan = 10s;
/// Long enough to hold the intake of a large list, short enough for one lost picture to show.
constexpr Seconds intakeSpan = 2s;

struct Rates {
    double pictures;
    double lines;
};

/// Per second, from one picture to another, so that no picture is half counted.
Rates measureRates(Program &app, Seconds span = floodSpan)
{
    constexpr int linesSoFar = 2;
    const qsizetype firstIndex = app.eventCount("picture");
    const Program::Event first = app.event("picture", firstIndex);
    letPass(span);
    const qsizetype lastIndex = app.eventCount("picture");
    const Program::Event last = app.event("picture", lastIndex);
    const double seconds = (last.time - first.time) / 1s;
    return {(lastIndex - firstIndex) / seconds,
            (last.figures[linesSoFar] - first.figures[linesSoFar]) / seconds};
}

/// A phone whose room holds that many viewers, with the user, once he is in, among them.
Phone &crowdedPhone(std::optional<Phone> &phone, const Station &station, int viewers)
{
    phone.emplace(station);
    sandbox::Sandbox &service = phone->service();
    const QString code = phone->channel().code;
    phone->channel().viewerLimit = 2 * viewers;
    service.joinCrowd(code, viewers - int(service.room(code).memberIds().size()));
    return *phone;
}

/// From when the server has put the message into bytes to the first frame that counts so many viewers.
Seconds awaitCount(Program &app, Seconds start, const std::function<bool(double)> &isReached)
{
    for (qsizetype index = app.eventCount("viewers") - 1;; ++index) {
        if (const Program::Event shown = app.event("viewers", std::max<qsizetype>(index, 0));
            shown.time >= start && isReached(shown.figures[0]))
            return shown.time - start;
    }
}

/// Notes when the chat server is first asked for a shared object: the viewer list, which it then sends.
class ListRequest
{
public:
    explicit ListRequest(sandbox::RtmpServer &server)
    {
        const auto note = [this](const RtmpMessage &message) {
            if (!time && message.type == RtmpMessage::Type::SharedObject)
                time = Usage::now();
        };
        QObject::connect(&server, &sandbox::RtmpServer::peerConnected, &m_listener,
                         [=, this](sandbox::Peer *peer) {
                             QObject::connect(peer, &sandbox::Peer::messageReceived, &m_listener, note);
                         });
    }

    std::optional<Seconds> time;

private:
    const QObject m_listener;
};

/// The chat server waits until the room stands, so that the time to open it does not flatter the ratio.
Seconds timeToTakeIn(const Station &station, int viewers)
{
    constexpr Seconds slideTime = 300ms;
    std::optional<Phone> phone;
    sandbox::Sandbox &service = crowdedPhone(phone, station, viewers).service();
    service.chatServer().stall();
    Program &app = phone->watch();
    app.event("picture");
    letPass(slideTime);

    const ListRequest request(service.chatServer());
    service.chatServer().resume();
    await([&] { return request.time.has_value(); }, "the app asks for the viewer list");
    return awaitCount(app, *request.time, [=](double shown) { return shown >= viewers; });
}

/// All but the user and the regulars leave in one change of the list, in no particular order.
Seconds timeToEmpty(const Station &station, int viewers)
{
    std::optional<Phone> phone;
    crowdedPhone(phone, station, viewers);
    const QString code = phone->channel().code;
    Program &app = phone->watch();
    awaitCount(app, {}, [=](double shown) { return shown >= viewers; });

    sandbox::ChatRoom &room = phone->service().room(code);
    // The list that the app counts may come before the server has seated the user, who stays.
    await([&] { return room.memberIds().contains("viewer"); }, "the user is among the viewers");
    QStringList crowd = room.memberIds().filter("crowd");
    std::shuffle(crowd.begin(), crowd.end(), std::mt19937());
    const double staying = double(room.memberIds().size() - crowd.size());
    room.unseat(crowd);
    return awaitCount(app, Usage::now(), [=](double shown) { return shown <= staying; });
}

} // namespace

void Trials::chatFlood(Station &station, int runs, Scoreboard &board)
{
    constexpr double leastShareOfLines = 0.97;
    const std::pair<const char *, int> floods[]{{"chat_flood", 1000}, {"chat_flood_5000", 5000}};
    for (int run = 0; run < runs; ++run) {
        Phone phone(station);
        Program &app = phone.watch();
        phone.awaitSteadyPlay();
        const Rates silent = measureRates(app);
        for (const auto &[name, linesPerSecond] : floods) {
            const Flood flood(phone.service().room(phone.channel().code), linesPerSecond);
            const Rates flooded = measureRates(app);
            board.add(name, flooded.pictures, silent.pictures);
            if (flooded.lines < leastShareOfLines * linesPerSecond)
                qWarning("The app took in only %.0f lines a second", flooded.lines);
        }
    }
}

void Trials::audience(Station &station, int runs, Scoreboard &board)
{
    for (int run = 0; run < runs; ++run) {
        board.add("audience", timeToTakeIn(station, 5000) / 1ms, timeToTakeIn(station, 500) / 1ms);
        board.add("audience_20000", timeToTakeIn(station, 20000) / 1ms, timeToTakeIn(station, 2000) / 1ms);
    }
}

/// The pictures of two seconds from when the app asks for a list of 20,000, against two seconds of the same
/// room before, while the chat server held back.
void Trials::audienceFrames(Station &station, int runs, Scoreboard &board)
{
    constexpr int viewers = 20000;
    for (int run = 0; run < runs; ++run) {
        std::optional<Phone> phone;
        sandbox::Sandbox &service = crowdedPhone(phone, station, viewers).service();
        service.chatServer().stall();
        Program &app = phone->watch();
        phone->awaitSteadyPlay();
        const Rates quiet = measureRates(app, intakeSpan);

        const ListRequest request(service.chatServer());
        service.chatServer().resume();
        await([&] { return request.time.has_value(); }, "the app asks for the viewer list");
        const Rates busy = measureRates(app, intakeSpan);
        board.add("audience_20000_frames", busy.pictures * (intakeSpan / 1s),
                  quiet.pictures * (intakeSpan / 1s));
        if (awaitCount(app, *request.time, [=](double shown) { return shown >= viewers; }) > intakeSpan)
            qWarning("The intake outlasted the pictures that were counted");
    }
}

void Trials::audienceLeave(Station &station, int runs, Scoreboard &board)
{
    for (int run = 0; run < runs; ++run)
        board.add("audience_leave", timeToEmpty(station, 5000) / 1ms, timeToEmpty(station, 500) / 1ms);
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
