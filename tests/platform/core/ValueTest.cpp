/*
 * Pins down how a Value converts, compares, shares its contents and passes through JSON and
 * Base64. The conversions run as a table: converts_data supplies the rows and converts checks each
 * one as text, integer and truth. The other tests build values directly or by Json::parse, and
 * mostly look at edges such as missing members, malformed input and the difference between null
 * and other values.
 */
#include "platform/core/Base64.h"
#include "support/core/Testing.h"

#include <cmath>

class ValueTest : public QObject
{
    Q_OBJECT

private slots:
    void converts_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("integer");
        QTest::addColumn<bool>("truth");

        QTest::newRow("null") << Value() << QString() << 0 << false;
        QTest::newRow("true") << Value(true) << "true" << 1 << true;
        QTest::newRow("negative zero") << Value(-0.0) << "0" << 0 << false;
        QTest::newRow("fraction") << Value(-12.7) << "-12.7" << -12 << true;
        // Integers wrap modulo 2^32 instead of stopping at the limit: 1.7e12 leaves 3487918080,
        // which is -807049216 as a signed 32-bit number.
        QTest::newRow("time stamp") << Value(1.7e12) << "1700000000000" << -807049216 << true;
        QTest::newRow("past 32 bits") << Value(4294967301.0) << "4294967301" << 5 << true;
        QTest::newRow("NaN") << Value(std::nan("")) << "NaN" << 0 << false;
        // The text keeps its blanks, while the integer is read past them and cut at the point.
        QTest::newRow("digits") << Value(" 12.7 ") << " 12.7 " << 12 << true;
        QTest::newRow("letters") << Value("N") << "N" << 0 << true;
        QTest::newRow("empty text") << Value("") << "" << 0 << false;
        // A record has no text and counts as 0, yet it is true even with nothing in it.
        QTest::newRow("record") << Value::record() << QString() << 0 << true;
    }

    void converts()
    {
        QFETCH(Value, value);
        QTEST(value.toText(), "text");
        QTEST(value.toInt(), "integer");
        QTEST(value.isTruthy(), "truth");
    }

    void readsWhatIsMissingAsNull()
    {
        Value answer = Json::parse(R"({"data": 7, "ranks": [{"id": "a"}], "title": ""})");
        // Looking inside the number 7 gives null, and so does looking further inside that null, so
        // a chain of lookups needs no checks between.
        QVERIFY(answer["data"]["media"]["code"].isNull());
        // A list is indexed by the decimal text of the position; "1" is past the end of this list.
        QVERIFY(answer["ranks"]["1"].isNull());
        QCOMPARE(answer["ranks"]["0"]["id"], Value("a"));
        QCOMPARE(answer["title"].type(), Value::Type::Text);
        // Setting a member on something that is not a record changes nothing.
        answer["data"].set("key", 1);
        QCOMPARE(answer["data"], Value(7));
    }

    void copiesShareARecordAndClonesDoNot()
    {
        const Value grant = Value::record({{"fan", Value::record({{"level", 1}})}});
        const Value clone = grant.clone();
        // The grant is const, but that protects the handle and not the record behind it. The clone
        // has its own nested record too, so it keeps level 1.
        grant["fan"].set("level", 4);
        QCOMPARE(grant["fan"]["level"], Value(4));
        QCOMPARE(clone["fan"]["level"], Value(1));
    }

    void aLargeRecordKeepsItsOrderThroughChanges()
    {
        Value record = Value::record();
        // Keys go in from 199 down to 0, so an order sorted by key would show up as a wrong front
        // value.
        for (int key = 199; key >= 0; --key)
            record.set(QString::number(key), key);
        record.remove("150");
        // Setting a key again changes its value but keeps its place at the front.
        record.set("199", "first");
        QCOMPARE(record.size(), 199);
        QCOMPARE(record.values().front(), Value("first"));
        QCOMPARE(record["149"], Value(149));
        QVERIFY(!record.contains("150"));
    }

    void aNumberLooselyEqualsItsText()
    {
        QVERIFY(Value(7).looselyEquals("7"));
        // Two texts are compared as texts, even where both would read as the same number.
        QVERIFY(!Value("07").looselyEquals("7"));
        QVERIFY(!Value().looselyEquals(0));
        QVERIFY(Value(7) != Value("7"));
    }

    void whatIsNotOneJsonValueIsNull()
    {
        // "1,2" would pass as a list if the text were merely wrapped in brackets, and the 9999
        // open brackets test very deep nesting.
        for (const QByteArray &text :
             QByteArrayList{"", "<html>", "{\"a\":", "1,2", "1],[2", QByteArray(9999, '[')})
            QVERIFY2(Json::parse(text).isNull(), text.left(20));
        const Value record = Value::record({{"제목", "a\"\n"}, {"list", Value::list({1.5, false, nullptr})}});
        // A byte order mark in front is skipped, and quotes, line breaks and Hangul come back
        // unchanged.
        QCOMPARE(Json::parse("\xEF\xBB\xBF" + Json::write(record)), record);
    }

    void anInvalidSequenceSpoilsOnlyItsOwnCharacters()
    {
        // The replacement characters add up to 1 + 2 + 2 = 5. The quote after the cut sequence
        // must still end the string, or the second item would be lost.
        const Value answer = Json::parse("[\"\xED\x95\x9C\xFF\xC0\xAF\xED\x95\", \"\xEA\xB8\x80\"]");
        // A stray byte, an overlong form and a cut sequence; Qt gives one U+FFFD for each byte of the last
        // two.
        QCOMPARE(answer, Value::list({"한" + QString(5, QChar::ReplacementCharacter), "글"}));
        // Outside a string, a stray byte makes the whole text invalid.
        QVERIFY(Json::parse("[\"a\"\xFF]").isNull());
    }

    void base64CarriesHangulAndKeepsNull()
    {
        QCOMPARE(Base64::encode("안녕?"), "7JWI64WVPw==");
        // Line breaks within the encoded text are skipped.
        QCOMPARE(Base64::decode("7JWI\r\n64WVPw=="), "안녕?");
        QVERIFY(Base64::encode({}).isNull() && Base64::decode({}).isNull());
        QCOMPARE(Value(Base64::encode("")), Value(""));
        QCOMPARE(Value(Base64::decode("안녕")), Value(""));
    }
};

QTEST_GUILESS_MAIN(ValueTest)
#include "ValueTest.moc"
