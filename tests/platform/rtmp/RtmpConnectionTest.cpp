/*
 * Checks the life of an RtmpConnection against a sandbox server: connecting, calling, closing and
 * failing. Scene gathers status codes, results and faults in one list, so each test can compare
 * the exact order of what was reported. Time limits are reached by advancing the test clock, while
 * the network traffic itself is real and is awaited through the event loop. Several tests go on to
 * use the same connection again, to show that nothing of the former attempt is left over.
 */
#include "platform/rtmp/RtmpConnection.h"
#include "platform/core/LaterPtr.h"
#include "sandbox/rtmp/RtmpServer.h"
#include "support/core/TestClock.h"
#include "support/core/Testing.h"

using sandbox::Call;
using sandbox::RtmpServer;

namespace {

/// A client and a server on a frozen clock; `heard` has the last word of each status and each answer.
struct Scene : QObject {
    Scene()
    {
        connect(client.get(), &RtmpConnection::statusReported, this,
                [this](const QString &code) { heard.append(code.section('.', -1)); });
    }

    Responder responder()
    {
        return {{this, [this](const Value &result) { heard.append("result " + result.toText()); }},
                {this, [this](const Value &info) { heard.append("fault " + info["code"].toText()); }}};
    }

    // Takes the first report out of `heard`, leaving it empty for the test. The list must be empty
    // before the call, or an old entry would be taken for the outcome.
    [[nodiscard]] bool connects()
    {
        client->connectTo(server.address());
        return waitUntil([this] { return !heard.isEmpty(); }) && heard.takeFirst() == "Success";
    }

    // Runs the action inside the report itself, after the code has been noted, since this
    // connection is made later than the one in the constructor.
    void on(const QString &lastWord, std::function<void()> action)
    {
        connect(client.get(), &RtmpConnection::statusReported, this, [=](const QString &code) {
            if (code.endsWith(lastWord))
                action();
        });
    }

    // Declared first, so that the clock is there before the server and the client are made and
    // outlives both.
    TestClock clock;
    RtmpServer server{"app"};
    std::unique_ptr<RtmpConnection> client = std::make_unique<RtmpConnection>();
    QStringList heard;
};

const QString unanswered = "fault NetConnection.Call.Failed";

} // namespace

class RtmpConnectionTest : public QObject
{
    Q_OBJECT

private slots:
    void callsMadeWhileConnectingGoOutInOrder()
    {
        Scene s;
        // There is no connection to wait for yet, so this call fails instead of being queued.
        s.client->call("dropped", {}, s.responder());
        s.client->connectTo(s.server.address() + "/room?a=1", {"viewer", nullptr, 7});
        // A connect is already under way, so this one changes nothing: the server sees a single
        // "connect", with the first arguments.
        s.client->connectTo(s.server.address(), {"ignored"});
        s.client->call("first", {"하나"}, s.responder());
        s.client->call("second", {}, s.responder());
        // Called from inside the success report, and still goes out after the calls that were
        // queued before it.
        s.on("Success", [&] { s.client->call("third", {}); });
        QVERIFY(s.client->isOpen() && !s.client->isConnected());

        AWAIT_EQ(s.server.callNames(), QStringList{"connect", "first", "second", "third"});
        sandbox::Peer *peer = s.server.peers().first();
        QCOMPARE(peer->app(), "app/room?a=1");
        QCOMPARE(Value::list(peer->connectArguments()), Value::list({"viewer", nullptr, 7}));
        QCOMPARE(s.server.calls("first")[0].argument(0), "하나");

        // Answers may come in any order, as each finds its own call. The second answer to "first"
        // has no call left and is ignored.
        s.server.calls("second")[0].refuse("Own.Refusal");
        s.server.calls("first")[0].answer(1);
        s.server.calls("first")[0].answer(2);
        // A success that comes again is not reported. The closed status and the real close after
        // it make one "Closed" between them.
        peer->sendStatus(RtmpStatus::connectSuccess);
        peer->sendStatus("NetConnection.OverLapLogin");
        peer->sendStatus(RtmpStatus::connectClosed);
        peer->close();
        AWAIT_EQ(s.heard, QStringList{unanswered, "Success", "fault Own.Refusal", "result 1", "OverLapLogin",
                                      "Closed"});
        QVERIFY(!s.client->isOpen());
    }

    void aConnectEndsInOneOfItsOutcomes_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<RtmpServer::Refusal>("refusal");
        QTest::addColumn<QStringList>("heard");
        // When an attempt fails, the waiting call gets its fault before the status is reported;
        // after a rejection the order is status, fault, "Closed".
        const QStringList failed{unanswered, "Failed"};
        QTest::newRow("rejected") << "" << RtmpServer::Refusal::Reject
                                  << QStringList{"Rejected", unanswered, "Closed"};
        QTest::newRow("hung up") << "" << RtmpServer::Refusal::HangUp << failed;
        QTest::newRow("nobody listens") << "rtmp://127.0.0.1:1/app" << RtmpServer::Refusal::None << failed;
        QTest::newRow("no address") << "nonsense" << RtmpServer::Refusal::None << failed;
    }

    void aConnectEndsInOneOfItsOutcomes()
    {
        QFETCH(QString, address);
        QFETCH(RtmpServer::Refusal, refusal);
        QFETCH(QStringList, heard);
        Scene s;
        s.server.refuseConnects(refusal);
        s.client->connectTo(address.isEmpty() ? s.server.address() : address);
        s.client->call("early", {}, s.responder());
        // Even an unusable address is reported later, not from inside connectTo().
        QVERIFY(s.heard.isEmpty());
        AWAIT_EQ(s.heard, heard);

        s.heard.clear();
        s.server.refuseConnects(RtmpServer::Refusal::None);
        QVERIFY(s.connects());
        // The call that failed with the first attempt must not be sent by the next one.
        QVERIFY(s.server.calls("early").empty());
    }

    void waitsOnASilentServerEnd()
    {
        Scene s;
        s.server.stall();
        s.client->connectTo(s.server.address());
        // A connect may take 15 seconds. One millisecond before that nothing may be reported, even
        // after the event loop has turned.
        s.clock.advance(15s - 1ms);
        settle();
        QVERIFY(s.heard.isEmpty());
        s.clock.advance(1ms);
        AWAIT_EQ(s.heard, QStringList{"Failed"});

        s.heard.clear();
        s.server.resume();
        QVERIFY(s.connects());
        s.client->call("slow", {}, s.responder());
        AWAIT(!s.server.calls("slow").empty());
        s.clock.advance(30s - 1ms);
        QVERIFY(s.heard.isEmpty());
        s.clock.advance(1ms);
        // The call gave up after 30 seconds, so this answer is ignored. The status is sent behind
        // it on the same connection; once "There" is heard, the late answer has passed, and the
        // connection has survived the timeout.
        s.server.calls("slow")[0].answer("late");
        s.server.peers().first()->sendStatus("Still.There");
        AWAIT_EQ(s.heard, QStringList{unanswered, "There"});
    }

    void closingSendsWhatIsQueuedAndIsReportedOnce()
    {
        Scene s;
        QVERIFY(s.connects());
        // A megabyte is too much to leave at once, so close() has to wait for it to be written.
        s.client->call("last", {QString(1 << 20, 'x')});
        s.server.peers().first()->sendStatus("Never.Read");
        s.client->close();
        s.client->close();
        s.client->call("dropped", {}, s.responder());
        // While closing, the connection is open but not connected, and neither the close nor the
        // dropped call is reported from inside the calls above.
        QVERIFY(s.heard.isEmpty() && s.client->isOpen() && !s.client->isConnected());

        AWAIT(s.server.peers().isEmpty() && !s.client->isOpen());
        s.client->close();
        s.client->call("dropped", {}, s.responder());
        s.clock.advance(1min);
        settle();
        // The first fault belongs to the call made while closing, the second to the one made after
        // it. The status from the server is not reported.
        QCOMPARE(s.heard, (QStringList{unanswered, "Closed", unanswered}));
        QCOMPARE(s.server.callNames(), (QStringList{"connect", "last"}));
    }

    void aServerThatStopsReadingHoldsUpNothing()
    {
        Scene s;
        const QString megabyte(1 << 20, 'x');
        QVERIFY(s.connects());
        s.server.stall();
        // The server reads nothing, so close() cannot finish sending. It waits one second by the
        // clock and then gives up.
        for (int count = 0; count < 12; ++count)
            s.client->call("bulk", {megabyte});
        s.client->close();
        settle();
        QVERIFY(s.heard.isEmpty());
        s.clock.advance(1s);
        AWAIT_EQ(s.heard, QStringList{"Closed"});

        s.heard.clear();
        s.server.resume();
        QVERIFY(s.connects());
        s.server.stall();
        // Here there is no close() and the clock stands still: the growing amount of unsent data
        // ends the connection by itself.
        for (int count = 0; count < 20; ++count)
            s.client->call("bulk", {megabyte});
        AWAIT_EQ(s.heard, QStringList{"Closed"});
    }

    void aConnectWaitsForTheCloseBeforeIt()
    {
        Scene s;
        s.client->connectTo(s.server.address());
        s.client->close();
        // Waits for the close under way and is cancelled by the next close(). It reaches no server
        // and gets no report of its own.
        s.client->connectTo(s.server.address(), {"cancelled"});
        s.client->close();
        s.client->connectTo(s.server.address(), {"second"});
        s.client->call("hello", {});
        AWAIT_EQ(s.server.callNames(), QStringList{"connect", "hello"});
        QCOMPARE(s.server.calls("connect")[0].argument(0), "second");
        QCOMPARE(s.heard, (QStringList{"Closed", "Success"}));

        // Connects again from inside the report of the close, when the old attempt is only just
        // ending.
        s.on("Closed", [&] { s.client->connectTo(s.server.address()); });
        s.server.cutAll();
        AWAIT_EQ(s.heard, QStringList{"Closed", "Success", "Closed", "Success"});
    }

    void itMayBeDeletedFromInsideAnyReport_data()
    {
        // The reports come in a fixed order: success, the result of "answered", the status, a
        // fault for each of the two "open" calls, then closed.
        QTest::addColumn<int>("reportCount");
        QTest::newRow("success") << 1;
        QTest::newRow("result") << 2;
        QTest::newRow("status") << 3;
        QTest::newRow("first fault") << 4;
        QTest::newRow("closed") << 6;
    }

    void itMayBeDeletedFromInsideAnyReport()
    {
        QFETCH(int, reportCount);
        for (const bool isLater : {false, true}) {
            Scene s;
            int reports = 0;
            // Copied into every responder, but all copies count in the same `reports`. Both
            // branches leave `client` null: one hands the connection to a LaterPtr, the other
            // destroys it on the spot.
            const auto count = [&](const auto &) {
                if (++reports == reportCount && isLater)
                    LaterPtr<RtmpConnection>(s.client.release());
                else if (reports == reportCount)
                    s.client.reset();
            };
            connect(s.client.get(), &RtmpConnection::statusReported, &s, count);
            connect(&s.server, &RtmpServer::callReceived, &s, [](const Call &call) {
                if (call.name != "answered")
                    return;
                call.answer();
                call.peer->sendStatus("Own.Code");
                call.peer->close();
            });
            s.client->connectTo(s.server.address());
            for (const char *method : {"open", "open", "answered"})
                s.client->call(method, {}, {{&s, count}, {&s, count}});

            // The calls must reach the server even when the client is deleted inside its success
            // report.
            AWAIT(!s.client && !s.server.calls("answered").empty());
            s.clock.advance(1min);
            settle();
            // Once the connection is deleted, none of the remaining reports may arrive.
            QCOMPARE(reports, reportCount);
        }
    }

    void malformedInputClosesOnlyThatConnection()
    {
        Scene s;
        QVERIFY(s.connects());
        RtmpConnection other;
        other.connectTo(s.server.address());
        AWAIT(other.isConnected());

        // A text that claims 65535 bytes and has none.
        s.server.peers().first()->send({.type = RtmpMessage::Type::Command, .body = "\x02\xff\xff"});
        AWAIT_EQ(s.heard, QStringList{"Closed"});
        other.call("alive", {});
        AWAIT(!s.server.calls("alive").empty());
    }

    void onlyAConnectedOneReportsANetworkChange()
    {
        Scene s;
        s.client->connectTo(s.server.address());
        RtmpConnection::announceNetworkChange();
        AWAIT(s.client->isConnected());
        RtmpConnection::announceNetworkChange();
        // The first announcement came while connecting and is not reported. The second is reported
        // later, so it is not in the list yet.
        QCOMPARE(s.heard, QStringList{"Success"});
        AWAIT_EQ(s.heard, QStringList{"Success", "NetworkChange"});
    }
};

QTEST_GUILESS_MAIN(RtmpConnectionTest)
#include "RtmpConnectionTest.moc"
