/*
 * Checks RtmpProtocol without a network: bytes go in through read(), messages come out of it, and
 * what is to be sent is collected with takeOutput(). Input is written as hex, one chunk after
 * another, and describe() turns the messages into a line of text. Handshake, chunk headers, time,
 * control messages and limits each have their tests. Most of them start from readyClient(), so
 * that its greeting does not mix with their output.
 */
#include "platform/rtmp/RtmpProtocol.h"
#include "support/core/Testing.h"

namespace {

constexpr qsizetype blockSize = 1536;

QByteArray hex(const QByteArray &digits)
{
    return QByteArray::fromHex(digits);
}

/// A client that has shaken hands, and has announced its chunk size.
RtmpProtocol readyClient()
{
    RtmpProtocol client(Handshake::Role::Client);
    // The version byte and both blocks of the server at once, which completes the handshake.
    client.read('\x03' + QByteArray(2 * blockSize, 's'));
    client.send({});
    // Discards the handshake and the chunk size announcement, so that a test sees only its own
    // output.
    client.takeOutput();
    return client;
}

/// "type/stream@time:body" for each message; a long body is given as its size.
QString describe(const std::vector<RtmpMessage> &messages)
{
    QString text;
    for (const auto &[type, streamId, timestampMs, body] : messages) {
        text += QString::asprintf("%d/%u@%x:", int(type), streamId, timestampMs)
                + (body.size() > 8 ? '#' + QByteArray::number(body.size()) : body.toHex()) + ' ';
    }
    return text;
}

} // namespace

class RtmpProtocolTest : public QObject
{
    Q_OBJECT

private slots:
    void messagesWaitForTheHandshake()
    {
        RtmpProtocol client(Handshake::Role::Client);
        client.send({.body = "early"});
        const QByteArray greeting = client.takeOutput();
        QCOMPARE(greeting.size(), 1 + blockSize);
        QCOMPARE(greeting.left(9), hex("03 00000000 00000000"));

        client.read('\x03' + QByteArray(blockSize, 's'));
        QCOMPARE(client.takeOutput(), QByteArray(blockSize, 's'));
        // The end of the handshake and a first message arrive in one read, and the message must
        // not be lost.
        QCOMPARE(describe(client.read(greeting.mid(1) + hex("04 000000 000001 08 01000000 aa"))),
                 "8/1@0:aa ");
        // The early message comes out only now, behind the announcement of a chunk size of 0x1000.
        QCOMPARE(client.takeOutput(),
                 hex("02 000000 000004 01 00000000 00001000  03 000000 000005 14 00000000") + "early");

        RtmpProtocol misdirected(Handshake::Role::Client);
        misdirected.read("HTTP/1.1 400 Bad Request");
        QVERIFY(misdirected.hasFailed());
    }

    void readsChunks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("messages");
        const auto row = [](const char *name, const QByteArray &digits, const QString &messages) {
            QTest::newRow(name) << hex(digits) << messages;
        };
        // Fills one chunk of 128 bytes, the size that holds until the sender announces another. A
        // message of 0x81 bytes thus needs one more byte from a second chunk.
        const QByteArray full = QByteArray("00").repeated(128);
        // The first two bits choose the header form, and each shorter one takes what it lacks from
        // the chunk before. Times are added up: 10, 12, 15, and 18 by repeating the last step of
        // 3.
        row("all four forms",
            "04 000010 000001 08 01000000 aa  44 000002 000002 09 bbbb  84 000003 cccc  c4 dddd",
            "8/1@10:aa 9/1@12:bbbb 9/1@15:cccc 9/1@18:dddd ");
        row("a bare one repeats a full one's time", "04 000010 000001 08 01000000 aa  c4 bb",
            "8/1@10:aa 8/1@20:bb ");
        row("no full one first", "43 000005 000001 14 aa", "20/0@5:aa ");
        // Ids in one extra byte are 64 + 5 = 69; in two, the second counts 256, so 0501 is 325.
        // The last chunk says 0500, which is 69 again and continues the first stream.
        row("long ids", "0005 000001 000001 08 01000000 aa  010501 000100 000001 09 02000000 bb  c10500 cc",
            "8/1@1:aa 9/2@100:bb 8/1@2:cc ");
        row("interleaved", "06 000001 000081 09 01000000" + full + "04 000002 000000 08 01000000  c6 00",
            "8/1@2: 9/1@1:#129 ");
        // ffffff says that the time follows in four bytes. The chunk that continues the message
        // repeats them, and they must not be taken for its body.
        row("extended time",
            "06 ffffff 000081 09 01000000 01000000" + full + "c6 01000000 00  46 000001 000001 09 aa  c6 bb",
            "9/1@1000000:#129 9/1@1000001:aa 9/1@1000002:bb ");
        row("time wraps", "04 ffffff 000001 08 01000000 fffffffe aa  84 000003 bb",
            "8/1@fffffffe:aa 8/1@1:bb ");
        row("chunk size", "02 000000 000004 01 00000000 00000002  04 000000 000003 08 01000000 aabb c4 cc",
            "8/1@0:aabbcc ");
        // Message type 2 drops the unfinished message of chunk stream 6, so a new header may
        // follow there.
        row("abort",
            "06 000000 000081 09 01000000" + full
                + "02 000000 000004 02 00000000 00000006  06 000007 000001 09 01000000 aa",
            "9/1@7:aa ");
        row("prefixed", "03 000000 000002 11 00000000 0005", "20/0@0:05 ");
        // The parts' own times are 00ffffff and 01000004, the fourth byte being the highest. Only
        // their distance of 5 counts, added to the aggregate's time 100. The third part is an
        // aggregate itself and is left out.
        row("aggregate",
            "06 000100 000030 16 01000000  09 000001 ffffff00 000000 aa 0000000c  08 000001 00000401 000000 "
            "bb 0000000c"
            "16 000001 00000401 000000 cc 0000000c",
            "9/1@100:aa 8/1@105:bb ");
    }

    void readsChunks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, messages);
        QCOMPARE(describe(readyClient().read(bytes)), messages);

        // The same bytes one at a time, so that every header and body is cut at every place.
        RtmpProtocol client = readyClient();
        QString trickled;
        for (const char byte : bytes)
            trickled += describe(client.read({&byte, 1}));
        QCOMPARE(trickled, messages);
        QVERIFY(!client.hasFailed());
    }

    void refusesMalformedAndOversizedInput_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray manyStreams;
        // Each of these messages is complete, so it is the number of chunk streams that is
        // refused, not the data held.
        for (int id = 0; id < 256; ++id)
            manyStreams += hex("00") + char(id) + hex("000000 000004 03 00000000 00000000");
        QByteArray manyHalves = hex("02 000000 000004 01 00000000 00700000");
        // Three messages of 8 MB each, cut off after 7 MB, so that 21 MB would have to be kept.
        for (const char id : {4, 5, 6})
            manyHalves += id + hex("000000 800000 09 01000000") + QByteArray(0x700000, 'x');
        QTest::newRow("nothing to go by") << hex("c5 00");
        QTest::newRow("too large") << hex("04 000000 800001 09 01000000");
        QTest::newRow("chunk size 0") << hex("02 000000 000004 01 00000000 00000000");
        QTest::newRow("negative chunk size") << hex("02 000000 000004 01 00000000 80000000");
        QTest::newRow("header inside a message")
            << hex("06 000000 000081 09 01000000") + QByteArray(128, 'x') + hex("46 000000 000001 09 aa");
        // The part claims 9 bytes, but the aggregate ends after one.
        QTest::newRow("cut aggregate") << hex("06 000000 00000c 16 01000000  09 000009 00000000 000000 aa");
        QTest::newRow("too many chunk streams") << manyStreams;
        QTest::newRow("too much held") << manyHalves;
    }

    void refusesMalformedAndOversizedInput()
    {
        QFETCH(QByteArray, bytes);
        const QByteArray sound = hex("03 000000 000001 14 00000000 aa");
        RtmpProtocol client = readyClient();
        // What came before the fault is still delivered, and nothing after it.
        QCOMPARE(describe(client.read(sound + bytes + sound)), "20/0@0:aa ");
        QVERIFY(client.hasFailed());
        QVERIFY(client.read(sound).empty());
    }

    void writesExtendedTimeInEveryChunk()
    {
        RtmpProtocol client = readyClient();
        // 0xFFFFFF is itself the mark for extended time, so it has to be written in the long form.
        // The body is one byte longer than a chunk, which forces a second header.
        client.send({RtmpMessage::Type::Video, 1, 0xFFFFFF, QByteArray(4097, 'x')});
        QCOMPARE(client.takeOutput(), hex("06 ffffff 001001 09 01000000 00ffffff") + QByteArray(4096, 'x')
                                          + hex("c6 00ffffff") + 'x');
    }

    void answersPingsAndAcknowledges()
    {
        RtmpProtocol client = readyClient();
        client.read(hex("02 000000 000006 04 00000000 0006 01020304"));
        QCOMPARE(client.takeOutput(), hex("02 000000 000006 04 00000000 0007 01020304"));
        // The same window is asked for twice, the second time by a bare chunk, but it is announced
        // only once.
        client.read(hex("02 000000 000005 06 00000000 00002000 02  c2 00002000 02"));
        QCOMPARE(client.takeOutput(), hex("02 000000 000004 05 00000000 00002000"));

        client.read(hex("02 000000 000004 05 00000000 00002000  04 000000 000000 08 01000000"));
        QCOMPARE(client.takeOutput(), "");
        // Acknowledgement is due at 0x2000 bytes, counted from the first byte of the handshake. So
        // far 3073 + 18 + 23 + 28 = 3142 have been read, and 5050 more reach 8192 exactly. Each c4
        // is a whole chunk, repeating the empty message sent on chunk stream 4.
        client.read(QByteArray(0x2000 - (1 + 2 * blockSize + 18 + 23 + 28), '\xc4'));
        QCOMPARE(client.takeOutput(), hex("02 000000 000004 03 00000000 00002000"));
    }
};

QTEST_GUILESS_MAIN(RtmpProtocolTest)
#include "RtmpProtocolTest.moc"
