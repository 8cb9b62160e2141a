#include "components/chat/ChatLink.h"
#include "platform/core/Base64.h"
#include "support/app/Ordeal.h"
#include "support/peers/CurtRtmpServer.h"
#include "views/LiveListPage.h"

namespace Live = sandbox::Live;
namespace Vod = sandbox::Vod;
using sandbox::RtmpServer;

namespace {

/// The longest that the app waits for a server.
constexpr Milliseconds longestPatience = 30s;

enum class Server { application, chat, media };
enum class Harm { cut, stall };

/// The app, and one blow that is in store for one of its servers.
class Sabotage : public Ordeal
{
public:
    Sabotage(Server target, Harm harm)
        : m_target(server(target))
        , m_harm(harm)
    {
    }

    void strike()
    {
        if (!std::exchange(m_hasStruck, true))
            m_harm == Harm::cut ? m_target.cutAll() : m_target.stall();
    }

    /// Strikes the moment that a server has taken that call.
    void strikeAt(Server witness, const QString &name)
    {
        const RtmpServer *source = &server(witness);
        if (name == "connect")
            QObject::connect(source, &RtmpServer::peerConnected, &m_watch, [this] { strike(); });
        QObject::connect(source, &RtmpServer::callReceived, &m_watch,
                         [this, name](const sandbox::Call &call) {
                             if (call.name == name)
                                 strike();
                         });
    }

    bool hasStruck() const { return m_hasStruck; }

    void awaitSwitch()
    {
        const auto isOver = [this] { return !room() || URLManager::channel_now_data->idx == Live::second; };
        passTimeUntil(isOver, "the switch is over");
    }

private:
    RtmpServer &server(Server name)
    {
        if (name == Server::application)
            return sandbox.applicationServer();
        return name == Server::chat ? sandbox.chatServer() : sandbox.mediaServer().rtmp();
    }

    RtmpServer &m_target;
    const Harm m_harm;
    bool m_hasStruck = false;
    QObject m_watch;
};

using Scene = std::function<void(Sabotage &)>;

Scene starting(const QString &call)
{
    return [=](Sabotage &app) {
        app.strikeAt(Server::application, call);
        app.storeLogin("viewer");
        app.launch();
    };
}

Scene entering(const QString &code, Server witness, const QString &call)
{
    return [=](Sabotage &app) {
        app.begin("viewer");
        app.strikeAt(witness, call);
        code.startsWith('V') ? app.tapRecording(code) : app.tapChannel(code);
    };
}

Scene watching(const QString &code)
{
    return [=](Sabotage &app) {
        app.begin("viewer");
        app.watch(code);
        app.strike();
        app.chat().addMessage("들리세요?");
        app.room()->screen()->initTabContent(RoomScreen::FavorListTab);
    };
}

/// Without a call, the blow falls while the new channel is being asked for.
Scene switching(Server witness = {}, const QString &call = {})
{
    return [=](Sabotage &app) {
        app.begin("viewer");
        app.watch(Live::free);
        app.tapChannel(Live::second);
        call.isEmpty() ? app.strike() : app.strikeAt(witness, call);
        app.awaitSwitch();
    };
}

/// Without a call, the blow falls in the preview.
Scene goingOnAir(Server witness = {}, const QString &call = {})
{
    return [=](Sabotage &app) {
        app.begin("caster");
        app.openPreview();
        call.isEmpty() ? app.strike() : app.strikeAt(witness, call);
        app.room()->ownBroadcast()->broadcastingStartAlert();
        app.agree();
    };
}

/// The blow falls before the server has heard of the leaving.
Scene leaving(const QString &userId)
{
    return [=](Sabotage &app) {
        app.begin(userId);
        userId == "caster" ? app.broadcast() : app.watch(Live::free);
        app.pressBack();
        app.overlays().answerAlert(0);
        app.strike();
        app.passTimeUntil([&] { return !app.room(); }, "the room is left without being asked again");
    };
}

void switchingRecordings(Sabotage &app)
{
    app.begin("viewer");
    app.tapRecording(Vod::free);
    app.awaitMovingPictures();
    app.strike();
    app.room()->recording()->seekStart();
    app.room()->recording()->seekEnd(Player::seekScale / 2);
    app.tapRecording(Vod::brief);
}

void beingOnAir(Sabotage &app)
{
    app.begin("caster");
    app.broadcast();
    app.strike();
    app.room()->changeCamera();
    app.chat().chatFreeze();
}

const std::pair<const char *, Scene> stages[] = {
    {"starting: connected", starting("connect")},
    {"starting: logged in", starting("setLogin")},
    {"entering: media connected", entering(Live::free, Server::media, "connect")},
    {"entering: stream asked for", entering(Live::free, Server::media, "play")},
    {"entering: chat connected", entering(Live::free, Server::chat, "connect")},
    {"entering: chat opened", entering(Live::free, Server::chat, "initSharedObject")},
    {"entering: seated", entering(Live::free, Server::chat, "addClient")},
    {"entering: a recording", entering(Vod::free, Server::media, "createStream")},
    {"entering: 1:1 applied for", entering(Live::oneToOne, Server::media, "connect")},
    {"entering: 1:1 accepted", entering(Live::oneToOne, Server::media, "publish")},
    {"watching: a channel", watching(Live::free)},
    {"watching: 1:1", watching(Live::oneToOne)},
    {"switching: asked for", switching()},
    {"switching: old stream closed", switching(Server::media, "closeStream")},
    {"switching: new chat connected", switching(Server::chat, "connect")},
    {"switching: recordings", switchingRecordings},
    {"broadcasting: preview", goingOnAir()},
    {"broadcasting: media connected", goingOnAir(Server::media, "connect")},
    {"broadcasting: published", goingOnAir(Server::media, "publish")},
    {"broadcasting: on air", beingOnAir},
    {"leaving: a viewer", leaving("viewer")},
    {"leaving: the caster", leaving("caster")},
};

/// What a minute with an application server that drops every connection may bring at most, even while
/// the user taps the refresh button every few seconds; once the pause between connections has grown to
/// its cap, two connections a minute.
constexpr int mostConnectionsInAMinute = 6;
constexpr int mostConnectionsInALaterMinute = 2;
constexpr int mostLoadsInAMinute = 4;
constexpr Milliseconds refreshInterval = 5s;
/// A load that cannot reach the directory gives up this soon.
constexpr Milliseconds loadPatience = 1s;

/// Adds slots to the chat object of the user's room, a thousand to a message, as a server that keeps all
/// the lines of a long broadcast would, and lets the client take each message in. Those that are not lines
/// hold a number.
void fillChat(Ordeal &app, sandbox::ChatRoom &room, const QString &prefix, qsizetype count)
{
    constexpr qsizetype perMessage = 1'000;
    const Value line = !ChatLink::isLineSlot(prefix) ? Value(1)
                                                     : Value::record({{"action", "msg"},
                                                                      {"id", "guest"},
                                                                      {"nickName", "guest"},
                                                                      {"msg", Base64::encode("ㅋㅋ")},
                                                                      {"base64YN", "Y"}});
    const auto isTakenIn = [&] {
        return std::ranges::all_of(app.sandbox.chatServer().peers(),
                                   [](const sandbox::Peer *peer) { return peer->unsentBytes() == 0; });
    };
    for (qsizetype first = 0; first < count && !QTest::currentTestFailed(); first += perMessage) {
        std::vector<Value::Entry> entries;
        for (qsizetype number = first; number < std::min(count, first + perMessage); ++number)
            entries.push_back({prefix + QString::number(number), line});
        room.setChatSlots(entries);
        expect(isTakenIn, "the client takes the slots in");
    }
}

/// Passes that much of the clock's time, in small steps that leave the sockets their turn.
void passTime(Ordeal &app, Milliseconds span)
{
    const Milliseconds end = Clock::now() + span;
    app.passTimeUntil([&] { return Clock::now() >= end; }, "the time has passed");
}

} // namespace

/// Each of the three connections is cut, and stalled, at each stage of the user's way.
class BadConnectionsTest : public QObject
{
    Q_OBJECT

private slots:
    void survives_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<Server>("server");
        QTest::addColumn<Harm>("harm");
        const std::pair<const char *, Server> servers[] = {
            {"application", Server::application}, {"chat", Server::chat}, {"media", Server::media}};
        for (const auto &[stage, scene] : stages) {
            for (const auto &[name, server] : servers) {
                QTest::addRow("%s, %s cut", stage, name) << scene << server << Harm::cut;
                QTest::addRow("%s, %s stalled", stage, name) << scene << server << Harm::stall;
            }
        }
    }

    void survives()
    {
        QFETCH(Scene, scene);
        QFETCH(Server, server);
        QFETCH(Harm, harm);
        Sabotage app(server, harm);
        scene(app);
        AWAIT(app.hasStruck());
        settle();
        app.awaitAnswers();
        if (harm == Harm::stall)
            app.clock.leap(longestPatience);
        app.verifySurvival();
    }

    /// The application server grants each connect and ends the connection before the directory answers.
    void outlastsAnApplicationServerThatDropsEveryConnection_data()
    {
        using enum CurtRtmpServer::Ending;
        QTest::addColumn<CurtRtmpServer::Ending>("ending");
        QTest::addRow("closed at once") << close;
        QTest::addRow("a malformed chunk") << malformedChunk;
        QTest::addRow("a chunk header of 16 MB") << hugeChunkHeader;
    }

    void outlastsAnApplicationServerThatDropsEveryConnection()
    {
        QFETCH(CurtRtmpServer::Ending, ending);
        CurtRtmpServer server(ending);
        Ordeal app;
        app.sandbox.world().environment.set("serverApp", server.address());
        const sandbox::Route &loads = app.sandbox.route("mediaLive");
        app.clock.setMode(TestClock::Mode::Frozen);
        app.launch();
        passTime(app, 1min);
        QCOMPARE_LE(server.grantedCount(), mostConnectionsInAMinute);
        QCOMPARE_LE(loads.count(), mostLoadsInAMinute);
        LiveListComponent *list = app.page<LiveListPage>()->liveListComponent();
        QVERIFY(app.spinner().isEmpty());
        QVERIFY(list->hasNoResult());

        // The user asks again every few seconds, sees the list give up each time, and the server is
        // asked ever more slowly.
        std::vector<int> connectionsEachMinute;
        for (int minute = 0; minute < 2; ++minute) {
            const int connectionsBefore = server.grantedCount();
            for (Milliseconds tapped = 0s; tapped < 1min && !QTest::currentTestFailed();
                 tapped += refreshInterval) {
                const Milliseconds asked = Clock::now();
                list->init();
                QCOMPARE(app.spinner(), "방송 목록을 불러오는 중입니다.");
                app.passTimeUntil([&] { return app.spinner().isEmpty(); }, "the spinner goes");
                QCOMPARE_LE((Clock::now() - asked).count(), loadPatience.count());
                QVERIFY(list->hasNoResult());
                passTime(app, asked + refreshInterval - Clock::now());
            }
            connectionsEachMinute.push_back(server.grantedCount() - connectionsBefore);
        }
        QCOMPARE_LE(connectionsEachMinute.front(), mostConnectionsInAMinute);
        QCOMPARE_LE(connectionsEachMinute.back(), mostConnectionsInALaterMinute);
        app.verifySurvival();
    }

    /// A long and busy broadcast whose caster has gone, so that nobody purges: the chat server holds more
    /// slots than the client may keep. Stored before the user comes, they fill more than one message.
    void aViewerOutlastsTheSlotLimitOfTheChat_data()
    {
        QTest::addColumn<QString>("slotPrefix");
        QTest::addColumn<bool>("isStoredBeforeEntry");
        QTest::addColumn<QString>("closeMessage");
        QTest::addRow("lines") << "chatData" << false << QString();
        QTest::addRow("lines stored before the entry") << "chatData" << true << QString();
        QTest::addRow("other slots") << "note" << false << "채팅서버 접속 장애로 방송이 종료 됩니다.";
    }

    void aViewerOutlastsTheSlotLimitOfTheChat()
    {
        QFETCH(QString, slotPrefix);
        QFETCH(bool, isStoredBeforeEntry);
        QFETCH(QString, closeMessage);
        Ordeal app;
        app.begin("viewer");
        if (isStoredBeforeEntry)
            fillChat(app, app.sandbox.room(Live::free), slotPrefix, RemoteSharedObject::maxSlots + 1);
        app.watch(Live::free);
        if (!isStoredBeforeEntry)
            fillChat(app, app.chatRoom(), slotPrefix, RemoteSharedObject::maxSlots + 1);
        if (closeMessage.isEmpty()) {
            sandbox::Participant(app.chatRoom(), "guest").say("아직 계세요?");
            const auto isShown = [&] {
                const auto &rows = app.chat().msgListArr()->rows();
                return !rows.empty() && rows.back().sendMsg == "아직 계세요?";
            };
            app.passTimeUntil(isShown, "the line shows");
            // The lines stored before the user came are not shown, however many messages they fill.
            const auto &rows = app.chat().msgListArr()->rows();
            const auto stored = std::ranges::count(rows, QString("ㅋㅋ"), &ChannelChatListRenderer::sendMsg);
            QCOMPARE(stored > 0, !isStoredBeforeEntry);
        } else {
            app.passTimeUntil([&] { return !app.room(); }, "the room closes");
            QCOMPARE(app.alert(), closeMessage);
        }
        app.verifySurvival();
    }
};

QTEST_MAIN(BadConnectionsTest)
#include "BadConnectionsTest.moc"
