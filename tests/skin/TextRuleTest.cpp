/*
 * Feeds edits to TextRule::validate, which changes the text and the cursor it is given in place.
 * The rule remembers the text it last accepted, so the tests pass the old text first and the
 * edited one after it; from the difference it can tell what was added.
 */
#include "skin/inputs/TextRule.h"
#include "support/core/Testing.h"

/// An edit that would pass the limit loses the end of what it added, a whole character at a time.
class TextRuleTest : public QObject
{
    Q_OBJECT

private slots:
    void anEditKeepsWholeCharactersWithinTheLimit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("kept");
        // The limit counts characters as a reader sees them, while the cursor counts UTF-16 units:
        // "aaa" and one emoji are 4 characters but put the cursor at 5.
        QTest::addColumn<int>("cursor");
        const QString smile = "😀";
        const QString grin = "😁";
        const QString family = "👨‍👩‍👧";
        QTest::newRow("an emoji that fits") << 4 << "aaa"
                                            << "aaa" + smile << "aaa" + smile << 5;
        QTest::newRow("an emoji past the limit") << 4 << "aaaa"
                                                 << "aaaa" + smile << "aaaa" << 4;
        // Three emoji of two units and two joiners make 8 units, so the cursor stands at 2 + 8 =
        // 10.
        QTest::newRow("a family is one character") << 3 << "ab"
                                                   << "ab" + family << "ab" + family << 10;
        QTest::newRow("a paste is cut between two")
            << 4 << "ab"
            << "ab" + smile + smile + smile << "ab" + smile + smile << 6;
        // One place is free, so the emoji takes it, the x is dropped and the old "bc" stays.
        QTest::newRow("into the middle") << 4 << "abc" << 'a' + smile + "xbc" << 'a' + smile + "bc" << 3;
        // The two emoji begin with the same unit, which is no edge between characters.
        QTest::newRow("before a look-alike") << 2 << 'a' + smile << 'a' + grin + smile << 'a' + smile << 1;
        QTest::newRow("over a selection")
            << 3 << "abc" << 'a' + smile + smile + 'c' << 'a' + smile + 'c' << 3;
    }

    void anEditKeepsWholeCharactersWithinTheLimit()
    {
        QFETCH(int, limit);
        QFETCH(QString, before);
        QFETCH(QString, edited);
        QFETCH(QString, kept);
        QFETCH(int, cursor);
        TextRule rule;
        rule.setMaxChars(limit);
        int position = int(before.size());
        QCOMPARE(rule.validate(before, position), QValidator::Acceptable);
        // Stands at the end of the text even for edits in the middle, yet the cursor must come
        // back behind the part that was kept.
        position = int(edited.size());
        QCOMPARE(rule.validate(edited, position), QValidator::Acceptable);
        QCOMPARE(edited, kept);
        QCOMPARE(position, cursor);
        QVERIFY(TextRule::characterCount(edited) <= limit);
    }

    void aTextTooLongAlreadyIsCutToTheLimit()
    {
        TextRule rule;
        QString text = "abc😀def";
        int position = 0;
        // No limit is set yet, so the rule knows a text of seven characters before the limit of
        // four arrives.
        rule.validate(text, position);
        rule.setMaxChars(4);
        text += 'g';
        position = int(text.size());
        rule.validate(text, position);
        QCOMPARE(text, "abc😀");
        QCOMPARE(position, 5);
    }

    void onlyTheAllowedCharactersPass()
    {
        TextRule rule;
        rule.setRestrict("0-9");
        rule.setMaxChars(4);
        QString digits = "12345";
        QString mixed = "12a";
        int position = 0;
        // Too many allowed characters are cut and accepted, whereas one forbidden character
        // refuses the whole edit.
        QCOMPARE(rule.validate(digits, position), QValidator::Acceptable);
        QCOMPARE(digits, "1234");
        QCOMPARE(rule.validate(mixed, position), QValidator::Invalid);
    }
};

QTEST_MAIN(TextRuleTest)
#include "TextRuleTest.moc"
