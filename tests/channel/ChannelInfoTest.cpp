/*
 * Pins down how a channel's source data becomes a typed record, which viewer count is shown for
 * it, and how names are put together. The name tests draw the text and check the order in which it
 * reads, since direction marks inside a name can move what follows without changing its
 * characters.
 */
#include "channel/ChannelInfo.h"
#include "channel/DisplayName.h"
#include "skin/base/Fonts.h"
#include "support/core/Testing.h"
#include "support/screen/Drawing.h"

class ChannelInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void convertsWhatTheSourceGives()
    {
        const ChannelRef channel = ChannelInfo::buildChannelInfo(Value::record(
            {{"idx", 5001}, {"userMax", "300"}, {"users", "12.7"}, {"needCoin", Value::list()}}));
        // Values take the type of their field: the number 5001 becomes text, "12.7" is cut to 12,
        // and a list counts as 0.
        QCOMPARE(channel->idx, "5001");
        QCOMPARE(channel->userMax, 300);
        QCOMPARE(channel->users, 12);
        QCOMPARE(channel->needCoin, 0);
        // What the source lacks can be told from 0 and from empty text, as it is NaN or null.
        QVERIFY(qIsNaN(channel->popular) && channel->bannerUp.isNull() && channel->base64YN.isNull());
        QCOMPARE(channel->toValue().size(), 38);
    }

    void decodesOnlyWhatIsMarked()
    {
        const Value source = Value::record({{"title", "7JWI64WV"}, {"greeting", "7JWI64WV"}});
        // The mark must be a capital Y; with a small one the greeting stays encoded.
        QCOMPARE(ChannelInfo::buildChannelInfo(source.with({{"base64YN", "y"}}))->greeting, "7JWI64WV");

        const ChannelRef marked = ChannelInfo::buildChannelInfo(source.with({{"base64YN", "Y"}}));
        QCOMPARE(marked->greeting, "안녕");
        QCOMPARE(marked->title, "7JWI64WV");
        QVERIFY(marked->titleMask.isNull());
    }

    void raisesMidSizedAudiencesWithinTheLimit()
    {
        // Viewers, limit, shown. From 30 to 200 a fifth is added and the sum rounded: 33 gives
        // 39.6, shown as 40. If the sum would pass the limit, the plain count is shown and not the
        // limit, so 100 with a limit of 119 stays 100.
        const std::array<int, 3> cases[] = {{29, 300, 29},   {30, 50, 36},    {33, 50, 40},   {100, 120, 120},
                                            {100, 119, 100}, {200, 300, 240}, {201, 300, 201}};
        for (const auto &[viewers, limit, shown] : cases)
            QCOMPARE(ChannelInfo{.userMax = limit}.shownViewerCount(viewers), shown);
    }

    void aNameEndsBeforeItsFirstAt()
    {
        QCOMPARE(seen(displayName("달@1@2", "star@2")), "달(star)");
        // Nothing stands before the first @ here, so the name is kept whole.
        QCOMPARE(seen(displayName("@달@1", {})), "@달@1()");
    }

    void noPartOfANameReordersTheNext()
    {
        const QFont font(Fonts::myFont());
        // Overrides, embeddings and isolates left open or closed once too often, and names of their own
        // direction.
        const QStringList nicks{
            QStringLiteral("\u202E운영자"), QStringLiteral("\u2069\u202E운영자"),
            QStringLiteral("\u2067운영자"), QStringLiteral("\u202B운영자\u2069\u2069"),
            QStringLiteral("שלום"),         QStringLiteral("مرحبا\u200F"),
        };
        for (const QString &nick : nicks) {
            const QString name = displayName(nick, "star");
            QVERIFY2(Drawing(name, font).readsInOrder(seen(nick), "star"), qPrintable(name));
            QCOMPARE(seen(name), seen(nick) + "(star)");
            QVERIFY2(Drawing(nameWithTag("star", nick), font).readsInOrder("star", seen(nick)),
                     qPrintable(name));
        }
        // Each paragraph has its own isolates, so a separator in a name must not set free what follows it.
        for (const QString &nick : {QStringLiteral("운영자\u2029\u202E"), QStringLiteral("운영자\n\u202E"),
                                    QStringLiteral("운영자\u0085\u2067")}) {
            // Only the part before the separator is looked for in the drawing, as the separator
            // ends its paragraph.
            const QString name = displayName(nick, "star");
            QVERIFY2(Drawing(name, font).readsInOrder("운영자", "star"), qPrintable(name));
            QCOMPARE(seen(name), seen(nick) + "(star)");
        }
    }
};

QTEST_MAIN(ChannelInfoTest)
#include "ChannelInfoTest.moc"
