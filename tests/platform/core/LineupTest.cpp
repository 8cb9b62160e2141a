/*
 * Puts a Lineup through random insertions and removals while a std::deque does the same, and
 * compares the two after each step by size, row, key and item. The deque serves as the reference,
 * so the order of its keys decides what is right. A second test settles by hand what repeated and
 * unknown keys do, which the random run leaves out because its keys are new each time.
 */
#include "platform/core/Lineup.h"
#include "support/core/Testing.h"

#include <deque>
#include <random>

class LineupTest : public QObject
{
    Q_OBJECT

private slots:
    /// Long runs of random comings and goings, beside a plain list that does the same slowly.
    void keepsTheOrderOfAPlainList()
    {
        // A default-constructed std::mt19937 has a fixed seed, so a failing run can be repeated
        // step for step.
        std::mt19937 random;
        for (const int mostItems : {3, 40, 2'000}) {
            Lineup<int, QString> lineup;
            std::deque<int> plain;
            int nextKey = 0;
            for (int step = 0; step < 20'000; ++step) {
                const int roll = int(random() % 10);
                // At the limit, rolls 0 to 3 fall through to the removal below. Below it the odds
                // are six insertions to four removals, at it two to eight, so the list hovers
                // around mostItems.
                if (roll < 4 && std::ssize(plain) < mostItems) {
                    lineup.append(nextKey, QString::number(nextKey));
                    plain.push_back(nextKey++);
                } else if (roll == 4) {
                    lineup.prepend(nextKey, QString::number(nextKey));
                    plain.push_front(nextKey++);
                } else if (roll == 5) {
                    lineup.insertSecond(nextKey, QString::number(nextKey));
                    // In an empty list the second place is the first one, and begin() + 1 would be
                    // out of range.
                    plain.insert(plain.empty() ? plain.end() : plain.begin() + 1, nextKey++);
                } else if (!plain.empty()) {
                    const int key = plain[random() % plain.size()];
                    lineup.remove(key);
                    plain.erase(std::ranges::find(plain, key));
                }
                QCOMPARE(lineup.size(), std::ssize(plain));
                // The modulo below would divide by zero.
                if (plain.empty())
                    continue;
                const int row = int(random() % plain.size());
                QCOMPARE(lineup.keyAt(row), plain[row]);
                QCOMPARE(lineup.at(row), QString::number(plain[row]));
                QCOMPARE(lineup.rowOf(plain[row]), row);
            }
            const std::vector<QString> items = lineup.items();
            QCOMPARE(std::ssize(items), std::ssize(plain));
            for (size_t row = 0; row < plain.size(); ++row)
                QCOMPARE(items[row], QString::number(plain[row]));
        }
    }

    void aKeyIsThereOnce()
    {
        Lineup<QString, int> lineup;
        lineup.append("a", 1);
        lineup.prepend("a", 2);
        lineup.insertSecond("a", 3);
        lineup.insertSecond("b", 4);
        QCOMPARE(lineup.size(), 2);
        // The first item stays: neither prepend nor insertSecond replaces or moves a key that is
        // there.
        QCOMPARE(*lineup.find("a"), 1);
        QCOMPARE(lineup.rowOf("b"), 1);
        lineup.remove("c");
        QCOMPARE(lineup.rowOf("c"), -1);
        QVERIFY(!lineup.find("c"));
        lineup.clear();
        QCOMPARE(lineup.size(), 0);
    }
};

QTEST_GUILESS_MAIN(LineupTest)
#include "LineupTest.moc"
