/*
 * Tests the sandbox's application, chat and media servers through real client connections. The
 * servers work on the accounts, channels and rooms of one Sandbox, so what a client does on one
 * connection is checked in that common state, for instance in a viewer count or in whether a
 * channel still exists. Client collects the status codes it is sent, and ChatClient also enters a
 * room. Effects arrive over the network, so tests wait for them before they compare.
 */
#include "platform/rtmp/RemoteSharedObject.h"
#include "platform/rtmp/RtmpConnection.h"
#include "platform/rtmp/RtmpStream.h"
#include "sandbox/Sandbox.h"
#include "support/core/TestClock.h"
#include "support/core/Testing.h"

#include <QSignalSpy>

using namespace sandbox;

namespace {

struct Client : RtmpConnection {
    QStringList statuses;

    explicit Client(const QString &address, std::vector<Value> arguments = {})
    {
        // Connected before connectTo, so that no status can be missed.
        connect(this, &RtmpConnection::statusReported, this,
                [this](const QString &code) { statuses << code; });
        connectTo(address, std::move(arguments));
    }
};

struct ChatClient : Client {
    ChatClient(Sandbox &service, const QString &code, const QString &id)
        : Client(service.chatServer().address(), {id, service.logIn(id)})
    {
        // Asked for at once, without waiting for the connection, so a test has to wait for the
        // effect before it relies on being in the room.
        call("addClient", {code, code + "_pelora_list", Value::record({{"id", id}})});
    }
};

} // namespace

class SandboxServersTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyASecondConnectionsLoginClosesTheFirst()
    {
        Sandbox service;
        ApplicationServer &server = service.applicationServer();
        Client first(server.address());
        first.call("setLogin", {"viewer", service.logIn("viewer"), "pelora"});
        // The same connection logs in again, and must not be closed as its own rival.
        first.call("setLogin", {"viewer", service.logIn("viewer"), "pelora"});
        AWAIT_EQ(server.calls("setLogin").size(), 2u);

        Client second(server.address());
        // The key was issued to somebody else than the name it comes with. Such a login must not
        // push the first connection out, so both peers are still there.
        second.call("setLogin", {"viewer", service.logIn("caster"), "pelora"});
        AWAIT_EQ(server.calls("setLogin").size(), 3u);
        QCOMPARE(server.peers().size(), 2);

        second.call("setLogin", {"viewer", service.logIn("viewer"), "pelora"});
        AWAIT_EQ(first.statuses,
                 QStringList{"NetConnection.Connect.Success", "NetConnection.OverLapLogin.Closed",
                             "NetConnection.Connect.Closed"});
        // The first connection's end must not take the presence away, because the second now holds
        // the same login.
        QVERIFY(server.isPresent("viewer"));
    }

    void theViewerCountFollowsTheChat()
    {
        Sandbox service;
        const Channel &channel = service.channel(Live::free);
        // A copy of the number, because channel is a reference and its count changes with the
        // chat.
        const int before = channel.viewers;
        // Carries another account's key and is rejected, so it adds nothing to the count: two real
        // entrants make before + 2.
        Client impostor(service.chatServer().address(), {"viewer", service.logIn("caster")});
        AWAIT(impostor.statuses.contains("NetConnection.Connect.Rejected"));

        ChatClient leaving(service, Live::free, "viewer");
        auto dropping = std::make_unique<ChatClient>(service, Live::free, "newcomer");
        AWAIT_EQ(channel.viewers, before + 2);
        AWAIT(leaving.isConnected());
        RemoteSharedObject list(leaving, service.room(Live::free).listObject());
        AWAIT(list.slotNames().contains("newcomer"));
        QCOMPARE(list.slotNames().first(), channel.casterId);

        dropping.reset();
        AWAIT(!list.slotNames().contains("newcomer"));
        // Leaves the list while the connection stays open, and the count falls at once.
        list.setSlot("viewer", nullptr);
        AWAIT_EQ(channel.viewers, before);
        leaving.close();
        AWAIT(service.chatServer().peers().isEmpty());
        // Gives a second decrease the time to show. The viewer already counted as gone when he
        // left the list, so closing must not count him again.
        settle();
        QCOMPARE(channel.viewers, before);
    }

    /// A viewer's record is his own to write; another's is the caster's and his managers' to write. Only the
    /// caster writes into the chat's own object.
    void onlyTheCasterAndHisManagersWriteAnothersRecord()
    {
        Sandbox service;
        const QString code = Live::free;
        const QString casterId = service.channel(code).casterId;
        ChatClient target(service, code, "viewer");
        ChatClient plain(service, code, "newcomer");
        ChatClient manager(service, code, "helper");
        ChatClient caster(service, code, casterId);
        service.world().account(casterId).managers.insert("helper");
        const QString listName = service.room(code).listObject();
        std::vector<std::unique_ptr<RemoteSharedObject>> lists;
        // The order gives the indexes used below: 0 is the viewer himself, 1 a plain viewer, 2 the
        // manager and 3 the caster.
        for (Client *client : std::initializer_list<Client *>{&target, &plain, &manager, &caster}) {
            AWAIT(client->isConnected());
            lists.push_back(std::make_unique<RemoteSharedObject>(*client, listName));
        }
        // Each has its first synchronisation before it writes.
        AWAIT(std::ranges::all_of(lists,
                                  [](const auto &list) { return list->slotNames().contains("viewer"); }));
        const auto stored = [&] { return service.room(code).member("viewer")["action"].toText(); };
        // A refused write is undone in the writer's copy too.
        const auto write = [&](RemoteSharedObject &list, const QString &action) {
            list.setSlot("viewer", Value::record({{"id", "viewer"}, {"action", action}}));
            // Relies on the writer's own copy changing at once. After that, either the room takes
            // the action over or the copy falls back, and both end the wait. When the plain viewer
            // writes "userMute", his copy returns to "add" and the stored "add" is the result.
            const auto isAnswered = [&] {
                return list.slot("viewer")["action"] != action || stored() == action;
            };
            return waitUntil(isAnswered) ? stored() : QString("no answer");
        };

        QCOMPARE(write(*lists[0], "add"), "add");
        QCOMPARE(write(*lists[1], "userMute"), "add");
        QCOMPARE(lists[1]->slot("viewer")["action"], "add");
        QCOMPARE(write(*lists[1], "kickOut"), "add");
        QCOMPARE(write(*lists[0], "valueChange"), "valueChange");
        QCOMPARE(write(*lists[2], "userMute"), "userMute");
        QCOMPARE(write(*lists[3], "manager"), "manager");
        lists[1]->setSlot("viewer", nullptr);
        // His own record, which he may remove. Both removals travel on one connection in order, so
        // once this one shows, the refused one before it has been handled as well.
        lists[1]->setSlot("newcomer", nullptr);
        AWAIT(!service.room(code).memberIds().contains("newcomer"));
        QVERIFY(service.room(code).memberIds().contains("viewer"));

        RemoteSharedObject chat(manager, service.room(code).chatObject());
        QSignalSpy heard(&chat, &RemoteSharedObject::synchronized);
        AWAIT_EQ(heard.size(), 1);
        // A manager may write records in the list but not here. The second synchronisation brings
        // the refusal, and the slot is empty again in his copy.
        chat.setSlot("castStop", true);
        AWAIT_EQ(heard.size(), 2);
        QVERIFY(chat.slot("castStop").isNull());
        RemoteSharedObject casterChat(caster, service.room(code).chatObject());
        casterChat.setSlot("freeze", Value::record({{"value", true}}));
        AWAIT(service.room(code).chatSlot("freeze")["value"] == true);
        // Asked of the room itself, to show that the refused write never got further than the
        // manager's copy.
        QVERIFY(service.room(code).chatSlot("castStop").isNull());
    }

    void aBroadcastGoesWithItsCaster()
    {
        Sandbox service;
        // Starts a broadcast in the world and announces it over the client's connection, which
        // ties the channel to that client.
        const auto announce = [&service](Client &client) {
            const QString code =
                service.world().startBroadcast({.casterId = "caster", .isSimulated = false}).code;
            client.call("createChannel", {Value::record({{"idx", code}, {"casterId", "caster"}})});
            return code;
        };
        ApplicationServer &server = service.applicationServer();

        Client early(server.address());
        const QString neverOnAir = announce(early);
        AWAIT_EQ(server.calls("createChannel").size(), 1u);
        // Nobody has entered this channel's chat, so it has nothing but the announcing connection
        // and goes with it.
        server.cutAll();
        AWAIT(!service.world().findChannel(neverOnAir));

        Client later(server.address());
        const QString code = announce(later);
        ChatClient chat(service, code, "caster");
        // The call list runs on across connections, so the second announcement makes it two. The
        // one viewer is the caster in his own chat.
        AWAIT(server.calls("createChannel").size() == 2 && service.channel(code).viewers == 1);
        server.cutAll();
        AWAIT(!later.isOpen());
        // The caster is still in the chat, which keeps the channel alive without the application
        // server. It goes when that connection is cut too.
        QVERIFY(service.world().findChannel(code));
        service.chatServer().cutAll();
        AWAIT(!service.world().findChannel(code));
    }

    void theOneToOneCasterAnswersAsTold()
    {
        Sandbox service;
        const Channel &channel = service.channel(Live::oneToOne);
        Client client(channel.mediaServer);
        AWAIT(client.isConnected());
        RemoteSharedObject handshake(client, channel.casterId + "_multi");
        handshake.setSlot("client", Value::record({{"action", "join"}}));
        // The answer to the join is written into the same shared object, in the caster's slot, and
        // names the stream to play.
        AWAIT_EQ(handshake.slot("caster")["streamName"], Value(channel.stream()));

        // Changes the answer of a handshake that is already under way, without a new join from the
        // client.
        service.answerOneToOne(Studio::OneToOneAnswer::Refuse);
        AWAIT_EQ(handshake.slot("caster")["action"], Value("reject"));
    }

    void onlyItsCasterMayPublishAChannel()
    {
        Sandbox service;
        const Channel &channel = service.world().startBroadcast({.casterId = "caster", .isSimulated = false});
        // Connects under one id with a key issued to the other, and gives the first status of the
        // publish. A time-out gives an empty string, which matches none of the expected codes.
        const auto publishAs = [&](const QString &id, const QString &keyOwner) {
            Client client(channel.mediaServer, {id, service.logIn(keyOwner), "pelora"});
            if (!waitUntil([&] { return client.isConnected(); }))
                return QString();
            RtmpStream stream(client);
            QSignalSpy statuses(&stream, &RtmpStream::statusReported);
            stream.publish(channel.stream());
            return waitUntil([&] { return !statuses.isEmpty(); }) ? statuses.first().first().toString()
                                                                  : QString();
        };
        QCOMPARE(publishAs("caster", "viewer"), "NetStream.Publish.BadName");
        // Id and key belong together here, but the channel is another's.
        QCOMPARE(publishAs("viewer", "viewer"), "NetStream.Publish.BadName");
        QCOMPARE(publishAs("caster", "caster"), "NetStream.Publish.Start");
    }

    void smallTalkNeedsAListenerAndStaysBounded()
    {
        // Made before the service and destroyed after it, so the service has this clock for its
        // whole life.
        TestClock clock;
        Sandbox service({.isLively = true});
        ChatRoom &room = service.room(Live::free);
        clock.advance(10min);
        QVERIFY(room.lines().empty());

        ChatClient client(service, Live::free, "viewer");
        AWAIT(client.isConnected());
        RemoteSharedObject chat(client, room.chatObject());
        // Without a listener the ten minutes would pass in silence, as they did above, so the
        // server has to know of him before the clock moves.
        AWAIT(room.hasListeners());
        clock.advance(10min);
        AWAIT(chat.slot("lastChatId").toInt() > 100);
        // More than 100 lines were numbered, but the room keeps the last 40, so its memory does
        // not grow with time.
        QCOMPARE(room.lines().size(), 40u);
    }
};

QTEST_GUILESS_MAIN(SandboxServersTest)
#include "SandboxServersTest.moc"
