/*
 * Drives a real HttpClient over loopback sockets against a scripted server, and checks both the
 * requests that arrive there and the response that the handler gets. A typical test sends through
 * a Caller, waits until the Peer holds the whole request, writes raw answer bytes and compares the
 * Caller's outcome text. The waits between these steps are needed, because sockets and handlers
 * make progress while the event loop runs. Time limits are tested by moving a TestClock by hand
 * instead of waiting for real seconds.
 */
#include "platform/http/HttpClient.h"
#include "platform/core/Timer.h"
#include "support/core/TestClock.h"
#include "support/core/Testing.h"

#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>

namespace {

/// Keeps each whole request, and leaves every byte of the answer to the test.
class Peer : public QTcpServer
{
public:
    struct Request {
        QByteArray head;
        QByteArray body;
        // Belongs to the server, which is the socket's parent, so it lives as long as the Peer
        // unless it is deleted earlier.
        QTcpSocket *socket;
    };

    // In the order in which the requests became complete. An answer goes to the last one, so a
    // test must wait for its request before it answers.
    QList<Request> requests;

    Peer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        });
        // No port is given, so the system picks a free one, which url() reads back.
        listen(QHostAddress::LocalHost);
    }

    QUrl url() const { return QString("http://127.0.0.1:%1/path").arg(serverPort()); }
    // Needs at least one request, since last() may not be called on an empty list.
    void send(const QByteArray &bytes) { requests.last().socket->write(bytes); }

    // disconnectFromHost() closes once the pending bytes are written, so the answer is not cut
    // short. With empty bytes the client sees nothing but the end of the connection.
    void sendAndClose(const QByteArray &bytes)
    {
        send(bytes);
        requests.last().socket->disconnectFromHost();
    }

private:
    // Peeks first, so that an incomplete request stays in the socket until a later readyRead
    // brings the rest. Without a Content-Length the capture is empty and toInt() gives 0, so a GET
    // is complete at its blank line.
    void read(QTcpSocket *socket)
    {
        const QByteArray bytes = socket->peek(socket->bytesAvailable());
        const qsizetype blankLine = bytes.indexOf("\r\n\r\n");
        const int length = QRegularExpression("Content-Length: (\\d+)").match(bytes).captured(1).toInt();
        // The 4 is the length of the blank line's mark. If it starts at byte 100 and the body has
        // 8 bytes, 112 must have come; 104 are then read as the head and 8 as the body. Braces
        // evaluate from left to right, which keeps the two reads in order.
        if (blankLine >= 0 && bytes.size() >= blankLine + 4 + length)
            requests.append({socket->read(blankLine + 4), socket->read(length), socket});
    }
};

// Further headers go into the first argument, parted by line ends but without one at the close.
// The length is counted here, so a test that chops the result gets an answer that promises more
// than it brings.
QByteArray answer(const QByteArray &statusAndHeaders, const QByteArray &body = {})
{
    return "HTTP/1.1 " + statusAndHeaders + "\r\nConnection: close\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

/// A client, and the answers that it has brought.
struct Caller : QObject {
    HttpClient client;
    QList<HttpResponse> responses;
    // The Caller is the handler's context object. One handler can serve several calls, and their
    // responses are added in the order of arrival.
    HttpClient::Handler handler{this, [this](const HttpResponse &response) { responses << response; }};

    // Gives one text for each response, and an empty string before the first. simplified() removes
    // the gaps that empty parts leave: status 200 with an empty body becomes "200 ok", not "200
    // ok" with trailing spaces.
    QString outcome() const
    {
        QStringList texts;
        // The binding has to name every member of HttpResponse, though the error's wording stays
        // out of the text.
        for (const auto &[status, body, isFault, hasTimedOut, error] : responses) {
            // The three strings go in with a single arg() call, so a body that holds something
            // like %4 is not taken for a place marker.
            texts << QString("%1 %2 %3 %4")
                         .arg(status)
                         .arg(isFault ? "fault" : "ok", QString(body), hasTimedOut ? "timed out" : "")
                         .simplified();
        }
        return texts.join(", ");
    }
};

} // namespace

class HttpClientTest : public QObject
{
    Q_OBJECT

private slots:
    void postsAFormAndKeepsCookies()
    {
        Peer peer;
        Caller caller;
        caller.client.post(peer.url(),
                           Value::record({{"param[pw]", "a+b &=%[한"}, {"n", 500}, {"a&b", nullptr}}),
                           caller.handler);
        AWAIT_EQ(peer.requests.size(), 1);
        QVERIFY(peer.requests[0].head.startsWith("POST /path "));
        QVERIFY(peer.requests[0].head.contains("Content-Type: application/x-www-form-urlencoded\r\n"));
        // Brackets in a key stay as they are, but in a value they are escaped, as is an ampersand
        // in either. A space becomes %20 and not a plus sign, the Korean letter becomes its three
        // UTF-8 bytes, and null leaves an empty value behind its equals sign.
        QCOMPARE(peer.requests[0].body, "param[pw]=a%2Bb%20%26%3D%25%5B%ED%95%9C&n=500&a%26b=");
        peer.sendAndClose(answer("200 OK\r\nSet-Cookie: sid=7", "{}"));
        AWAIT_EQ(caller.outcome(), "200 ok {}");

        // Neither a form nor a handler is given, yet the request must go out, with an explicit
        // length of 0 and the cookie that the first answer set.
        caller.client.post(peer.url(), {}, {});
        AWAIT_EQ(peer.requests.size(), 2);
        QVERIFY(peer.requests[1].head.contains("Cookie: sid=7\r\n"));
        QVERIFY(peer.requests[1].head.contains("Content-Length: 0\r\n"));
    }

    void reportsWhatCame_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("outcome");

        QTest::newRow("an empty body") << answer("200 OK") << "200 ok";
        QTest::newRow("an error status") << answer("503 Busy", "later") << "503 fault later";
        // Five bytes are announced and three come before the connection closes. What did come is
        // still handed over, but as a fault.
        QTest::newRow("a body that breaks off") << answer("200 OK", "whole").chopped(2) << "200 fault who";
        // A single byte above the limit is enough for a fault, and here the body is handed over
        // empty.
        QTest::newRow("an oversized body")
            << answer("200 OK", QByteArray(HttpClient::maxBodyBytes + 1, 'x')) << "200 fault";
        QTest::newRow("a redirect to a file")
            << answer("302 Found\r\nLocation: file:///etc/passwd") << "302 fault";
        // The peer closes without a word, so there is no status and it stays 0. Sending a post
        // twice could have its effect twice, hence the count of requests at the end of the test.
        QTest::newRow("no answer, and no second try") << QByteArray() << "0 fault";
    }

    void reportsWhatCame()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, outcome);
        Peer peer;
        Caller caller;
        caller.client.post(peer.url(), Value::record({{"coin", 100}}), caller.handler);
        AWAIT_EQ(peer.requests.size(), 1);
        peer.sendAndClose(bytes);
        // Waits for any response and compares afterwards, so that a wrong outcome is shown instead
        // of a wait that runs out.
        AWAIT(!caller.responses.isEmpty());
        QCOMPARE(caller.outcome(), outcome);
        QCOMPARE(peer.requests.size(), 1);
    }

    void aPostFollowsARedirectWithItsBody()
    {
        Peer peer;
        Caller caller;
        caller.client.post(peer.url(), Value::record({{"coin", 100}}), caller.handler);
        AWAIT_EQ(peer.requests.size(), 1);
        // Status 307 asks for the same method and body at the new address. The redirect's own
        // body, "moved", must not reach the handler.
        peer.sendAndClose(answer("307 Moved\r\nLocation: /new", "moved"));
        AWAIT_EQ(peer.requests.size(), 2);
        QVERIFY(peer.requests[1].head.startsWith("POST /new "));
        QCOMPARE(peer.requests[1].body, "coin=100");
        peer.sendAndClose(answer("200 OK", "paid"));
        AWAIT_EQ(caller.outcome(), "200 ok paid");
    }

    void aRedirectLeavesNeitherHostNorPortNorScheme()
    {
        Peer peer;
        const Peer elsewhere;
        const QString port = QString::number(peer.serverPort());
        // Each target differs from the first address in one part: the host's name, the port, then
        // the scheme. The name localhost counts as another host though it leads to the same
        // machine.
        const QStringList targets = {"http://localhost:" + port + "/new", elsewhere.url().toString(),
                                     "https://127.0.0.1:" + port + "/new"};
        for (const QString &target : targets) {
            Caller caller;
            caller.client.post(peer.url(), Value::record({{"param[pw]", "hunter2"}}), caller.handler);
            AWAIT_EQ(peer.requests.size(), 1);
            peer.sendAndClose(answer("307 Moved\r\nLocation: " + target.toUtf8()));
            AWAIT_EQ(caller.outcome(), "307 fault");
            QCOMPARE(peer.requests.size(), 1);
            QCOMPARE(elsewhere.requests.size(), 0);
            // Cleared so that the wait for one request means the next target's request.
            peer.requests.clear();
        }

        // Pictures may lie on another host.
        Caller pictures;
        // Only the handler is borrowed from the Caller above, whose own client would refuse this
        // redirect.
        HttpClient anywhere(HttpClient::Redirects::Anywhere);
        anywhere.get(peer.url(), pictures.handler);
        AWAIT_EQ(peer.requests.size(), 1);
        peer.sendAndClose(answer("302 Found\r\nLocation: " + targets[0].toUtf8()));
        AWAIT_EQ(peer.requests.size(), 2);
        QVERIFY(peer.requests[1].head.contains("Host: localhost:" + port.toUtf8()));
        peer.sendAndClose(answer("200 OK", "picture"));
        AWAIT_EQ(pictures.outcome(), "200 ok picture");
    }

    void unusableAddressesFailFromTheEventLoop()
    {
        Caller caller;
        // The temporary Peer is gone before the event loop runs, so its address is well formed but
        // has no listener any more.
        for (const QUrl &url : {QUrl("file:///etc/passwd"), QUrl("data:,text"), QUrl(), Peer().url()})
            caller.client.get(url, caller.handler);
        // Nothing may be reported from within get(), so a caller can finish its own work before
        // its handler runs.
        QCOMPARE(caller.outcome(), "");
        AWAIT_EQ(caller.outcome(), "0 fault, 0 fault, 0 fault, 0 fault");
    }

    void onlyThirtySecondsOfSilenceAreAFault()
    {
        TestClock clock;
        Peer peer;
        Caller caller;
        // The large expected size raises the overall time limit, so that silence is what ends this
        // call after 88 seconds.
        caller.client.get(peer.url(), caller.handler, HttpClient::maxBodyBytes);
        AWAIT_EQ(peer.requests.size(), 1);
        for (const char *piece : {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n", "sl"}) {
            clock.advance(29s);
            peer.send(piece);
            // The next timer lies a full 30 seconds ahead once the client has taken the piece in.
            // Moving the clock before that would count the silence from an earlier piece.
            AWAIT(Timer::nextDueTime() == Clock::now() + 30s);
        }
        clock.advance(29s);
        settle();
        QCOMPARE(caller.outcome(), "");

        // The 30th second since the last piece. Two of the four announced bytes came and are
        // handed over with the fault.
        clock.advance(1s);
        AWAIT_EQ(caller.outcome(), "200 fault sl timed out");
    }

    void aTrickleEndsAtTheLimitThatFitsItsSize_data()
    {
        QTest::addColumn<qsizetype>("expectedBytes");
        QTest::addColumn<Milliseconds>("limit");
        QTest::newRow("a small answer") << HttpClient::smallAnswerBytes << Milliseconds(12s);
        QTest::newRow("a list") << qsizetype(512 * 1024) << Milliseconds(74s);
    }

    void aTrickleEndsAtTheLimitThatFitsItsSize()
    {
        QFETCH(qsizetype, expectedBytes);
        QFETCH(Milliseconds, limit);
        QCOMPARE(HttpClient::timeLimitFor(expectedBytes).count(), limit.count());
        TestClock clock;
        Peer peer;
        Caller caller;
        const Milliseconds start = Clock::now();
        caller.client.post(peer.url(), {}, caller.handler, expectedBytes);
        int pieces = 0;
        // Connected right after the call and before the peer answers, so that no piece goes
        // uncounted.
        connect(caller.client.findChild<QNetworkReply *>(), &QNetworkReply::readyRead, this,
                [&] { ++pieces; });
        AWAIT_EQ(peer.requests.size(), 1);
        peer.send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
        // A byte comes well within the silence that is allowed, and is taken in before the next.
        QByteArray sent;
        // With a limit of 74 seconds, bytes go out at 0, 10 and so on up to 60 seconds, seven in
        // all, and the clock stops at 70. With 12 seconds a single byte goes out.
        while (Clock::now() + 10s < start + limit) {
            peer.send("x");
            sent += 'x';
            AWAIT_EQ(pieces, sent.size());
            clock.advance(10s);
        }
        // One millisecond before the limit the call must still be open, although the silence has
        // been short throughout.
        clock.advance(start + limit - 1ms - Clock::now());
        settle();
        QCOMPARE(caller.outcome(), "");

        clock.advance(1ms);
        AWAIT_EQ(caller.outcome(), "200 fault " + sent + " timed out");
    }

    void aGetGoesWithItsOwnerButAPostGoesOut()
    {
        Peer peer;
        HttpClient client;
        auto owner = std::make_unique<QObject>();
        const HttpClient::Handler handler(owner.get(),
                                          [](const HttpResponse &) { QFAIL("the owner has gone"); });
        client.get(peer.url(), handler);
        AWAIT_EQ(peer.requests.size(), 1);

        client.post(peer.url(), Value::record({{"action", "end"}}), handler);
        // The owner goes while the get waits for its answer and the post has just been handed
        // over. The get's connection must close, whereas the post must still arrive whole, with
        // its handler left uncalled.
        owner.reset();
        AWAIT_EQ(peer.requests[0].socket->state(), QTcpSocket::UnconnectedState);
        AWAIT_EQ(peer.requests.size(), 2);
        QCOMPARE(peer.requests[1].body, "action=end");
    }

    void aHandlerMayDestroyTheClient()
    {
        Peer peer;
        auto client = std::make_unique<HttpClient>();
        // Stays unanswered, so that the client is destroyed with another call still open.
        client->get(peer.url(), {this, [](const HttpResponse &) { QFAIL("the client has gone"); }});
        AWAIT_EQ(peer.requests.size(), 1);
        // The client is destroyed inside its own call to the handler, so it may not touch its
        // members once the handler returns.
        client->get(peer.url(), {this, [&](const HttpResponse &) { client.reset(); }});
        AWAIT_EQ(peer.requests.size(), 2);
        peer.sendAndClose(answer("200 OK"));
        AWAIT(!client);
        settle();
    }

    void refusesACertificateThatNobodyVouchesFor()
    {
        QProcess openssl;
        // Key and certificate both go to standard output, so one text serves for both below. The
        // certificate names the right address, which leaves the missing trust as the reason to
        // refuse it.
        openssl.startCommand("openssl req -x509 -newkey rsa:2048 -nodes -keyout - -subj /CN=127.0.0.1 "
                             "-addext subjectAltName=IP:127.0.0.1");
        QVERIFY(openssl.waitForFinished());
        const QByteArray pem = openssl.readAllStandardOutput();
        QSslConfiguration identity;
        identity.setLocalCertificate(QSslCertificate(pem));
        identity.setPrivateKey(QSslKey(pem, QSsl::Rsa));
        // Concerns what the server asks of its client. The client's own check of the server stays
        // in force.
        identity.setPeerVerifyMode(QSslSocket::VerifyNone);
        QVERIFY(!identity.localCertificate().isNull() && !identity.privateKey().isNull());
        QSslServer server;
        server.setSslConfiguration(identity);
        // The server would answer 200 to a request that came through, so a status of 0 shows that
        // the client broke off before that.
        connect(&server, &QSslServer::startedEncryptionHandshake, [](QSslSocket *socket) {
            connect(socket, &QSslSocket::readyRead, [socket] { socket->write(answer("200 OK")); });
        });
        QVERIFY(server.listen(QHostAddress::LocalHost));

        Caller caller;
        caller.client.get(QString("https://127.0.0.1:%1/").arg(server.serverPort()), caller.handler);
        AWAIT(!caller.responses.isEmpty());
        QCOMPARE(caller.outcome(), "0 fault");
    }
};

// OpenSSL loses what it keeps for Qt's network thread when the process exits just as that thread ends.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libcrypto.so\n";
}

QTEST_GUILESS_MAIN(HttpClientTest)
#include "HttpClientTest.moc"
