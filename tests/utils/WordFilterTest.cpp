#include "utils/WordFilter.h"
#include "support/core/Testing.h"

class WordFilterTest : public QObject
{
    Q_OBJECT

private slots:
    void masks_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, const QStringList &words, const QString &text,
                            const QString &expected) { QTest::newRow(name) << words << text << expected; };

        row("no words", {}, "abc", "abc");
        row("patterns, in any case", {"abc", "x.z"}, "ABC xyz", "ooo ooo");
        row("every match", {"바보"}, "바보야 바보바보", "oo야 oooo");
        row("one letter for each 16-bit unit", {"a😀"}, "a😀!", "ooo!");
        row("the leftmost wins", {"bc", "ab"}, "abc bc", "ooc oo");
        row("then the earlier word", {"ab", "abc"}, "abc", "ooc");
        row("the mask is not matched again", {"a", "ob"}, "ab", "ob");
        row("invalid patterns", {"c++(", "[", "a)(b", "*", "x.z"}, "C++( [ a)(b ab * xyz",
            "oooo o oooo ab o ooo");
        row("words that match the empty text", {"", "x*", "|b", "abc"}, "abc xx b", "ooo oo o");
        row("half a surrogate pair", {"abc"}, QChar(0xDE00) + QString("abc") + QChar(0xD83D),
            QChar(0xDE00) + QString("ooo") + QChar(0xD83D));

        const QString bait = QString(200, 'a') + '!';
        row("a word that would take for ever", {"(a+)+$", "(a|aa)*\\d", "bad"}, bait + "bad", bait + "ooo");
        row("a word that lifts the limit", QStringList(50, "(*LIMIT_MATCH=400000000)(a+)+$"), bait, bait);
    }

    void masks()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, text);
        QTEST(WordFilter(words).masked(text), "expected");
    }
};

QTEST_GUILESS_MAIN(WordFilterTest)
#include "WordFilterTest.moc"
