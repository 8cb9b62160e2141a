/*
 * Checks the reading and writing of AMF0 values and of the shared object messages built from them,
 * against bytes spelled out in hex. Each table row pairs bytes with the value or events they stand
 * for. Valid rows are tested in both directions and once more with the last byte cut off, which
 * must make them unreadable. The hostile rows are small inputs that would cost much depth or
 * memory if they were taken at their word.
 */
#include "platform/rtmp/Amf0.h"
#include "platform/rtmp/SharedObjectMessage.h"
#include "support/core/Testing.h"

using Event = SharedObjectEvent::Type;
using Events = std::vector<SharedObjectEvent>;

namespace {

// Spaces are skipped by fromHex(), so the digits can be grouped by field.
QByteArray hex(const QByteArray &digits)
{
    return QByteArray::fromHex(digits);
}

// Builds a message body: the name "room" with its length, a version of four bytes, eight zero
// bytes, then the events. The version fills the last digit of its field, so it must be from 0 to
// 9.
QByteArray room(int version, const QByteArray &events)
{
    return hex("0004726f6f6d 0000000" + QByteArray::number(version) + "00000000 00000000" + events);
}

} // namespace

class Amf0Test : public QObject
{
    Q_OBJECT

private slots:
    void values_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Value>("value");
        QTest::addColumn<bool>("isHowWeWriteIt");
        const Value record = Value::record({{"b", true}, {"", nullptr}});
        QTest::newRow("number") << hex("00 bff8000000000000") << Value(-1.5) << true;
        QTest::newRow("text") << hex("02 0003 ed959c") << Value("한") << true;
        QTest::newRow("empty text") << hex("02 0000") << Value("") << true;
        // 0x10000 characters are one more than a length of two bytes can tell, hence the other
        // marker with a length of four.
        QTest::newRow("long text") << hex("0c 00010000") + QByteArray(0x10000, 'x')
                                   << Value(QString(0x10000, 'x')) << true;
        // The second key is empty. Its 0000 is followed by 05, a null value; only 0000 before 09
        // ends the record.
        QTest::newRow("record") << hex("03 000162 0101 0000 05 000009") << record << true;
        QTest::newRow("list") << hex("0a 00000002 05 0100") << Value::list({nullptr, false}) << true;
        QTest::newRow("undefined") << hex("06") << Value() << false;
        // The time is kept as a plain number, and the two bytes of time zone after it are dropped.
        QTest::newRow("date") << hex("0b 4000000000000000 0000") << Value(2) << false;
        // The count claims far more than the two entries present, so the end marker has to decide
        // where the array stops.
        QTest::newRow("ECMA array") << hex("08 7fffffff 000162 0101 0000 05 000009") << record << false;
        QTest::newRow("typed object") << hex("10 000143 000162 0101 0000 05 000009") << record << false;
        // References count from 0 in order of appearance: the list is 0 and the record 1. Writing
        // spells the record out twice.
        QTest::newRow("reference") << hex("0a 00000002 03 000162 0101 0000 05 000009 070001")
                                   << Value::list({record, record}) << false;
        // The record's second entry refers to the record itself, and is read as null instead of
        // making a loop.
        QTest::newRow("circle") << hex("03 000162 0101 0000 070000 000009") << record << false;
    }

    void values()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Value, value);
        QFETCH(bool, isHowWeWriteIt);
        QCOMPARE(Amf0::readAll(bytes).value().at(0), value);
        QCOMPARE(Amf0::write({value}) == bytes, isHowWeWriteIt);
        // A value of one byte is left out, since cutting it leaves no value at all rather than a
        // broken one.
        QVERIFY(bytes.size() == 1 || !Amf0::readAll(bytes.chopped(1)));
    }

    void hostileValuesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray nest = hex("0a 00000001");
        // Each list holds two references to the list before it, so 445 bytes would unfold into
        // 2^40 innermost lists.
        QByteArray doubling = hex("0a 00000000");
        for (char index = 0; index < 40; ++index)
            doubling += hex("0a 00000002") + (hex("0700") + index).repeated(2);
        QTest::newRow("unknown marker") << hex("11 01");
        QTest::newRow("count beyond the data") << hex("0a ffffffff 05");
        QTest::newRow("reference to nothing") << hex("07 0000");
        QTest::newRow("too deep") << nest.repeated(100'000) + hex("05");
        // Neither part nests more than 40 lists, but following the reference puts one inside the
        // other, 80 deep.
        QTest::newRow("too deep by reference")
            << nest.repeated(40) + hex("05") + nest.repeated(40) + hex("07 0000");
        QTest::newRow("too large by reference") << doubling;
        QTest::newRow("too many") << QByteArray(1 << 20, '\x05');
    }

    void hostileValuesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!Amf0::readAll(bytes));
    }

    /// Bodies that an independent server has produced or acted on.
    void sharedObjectMessages_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QByteArray>("digits");
        QTest::addColumn<Events>("events");
        const auto row = [](const char *name, int version, const QByteArray &digits, const Events &events) {
            QTest::newRow(name) << version << digits << events;
        };
        row("use", 0, "01 00000000", {{Event::Use}});
        // An event is a type, a length of four bytes and its data. For "n" the length is 0c: 3
        // bytes of name and 9 of number.
        row("first sync", 3,
            "0b 00000000 08 00000000 04 0000000c 00016e 003ff0000000000000 04 00000008 000174 0200026869",
            {{Event::UseSuccess}, {Event::Clear}, {Event::Change, "n", 1}, {Event::Change, "t", "hi"}});
        row("request change", 3, "03 0000000c 00016e 004000000000000000", {{Event::RequestChange, "n", 2}});
        row("success", 4, "05 00000003 00016e", {{Event::Success, "n"}});
        row("change", 4, "04 0000000c 00016e 004000000000000000", {{Event::Change, "n", 2}});
        row("request remove", 4, "0a 00000003 000174", {{Event::RequestRemove, "t"}});
        row("remove", 5, "09 00000003 000174", {{Event::Remove, "t"}});
        row("release", 5, "02 00000000", {{Event::Release}});
    }

    void sharedObjectMessages()
    {
        QFETCH(int, version);
        QFETCH(QByteArray, digits);
        QFETCH(Events, events);
        const QByteArray body = room(version, digits);
        const SharedObjectMessage message{"room", quint32(version), events};
        QCOMPARE(message.toMessage().body.toHex(), body.toHex());
        QVERIFY(SharedObjectMessage::parse(body) == message);
        QVERIFY(!SharedObjectMessage::parse(body.chopped(1)));
    }

    void anEventMayBeUnknownOrHoldSeveralSlots()
    {
        // The unknown event 63 is stepped over by its length. The change has 10 bytes, two slots
        // of 5, and becomes two events.
        const auto message =
            SharedObjectMessage::parse(room(1, "63 00000002 ffff 04 0000000a 000161 0101 000162 0100"));
        QVERIFY(message->events == (Events{{Event::Change, "a", true}, {Event::Change, "b", false}}));
    }
};

QTEST_GUILESS_MAIN(Amf0Test)
#include "Amf0Test.moc"
