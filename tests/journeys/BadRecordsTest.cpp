/*
 * Feeds the app spoilt viewer records, chat lines, nicknames and listed records, as well as emoji
 * and a crowd that leaves together, and checks what it draws. The helpers derive the bad data from
 * sound records: badValues gives the substitutes, and variants puts one of them into a single
 * field at a time and then into nearly all. The tests set up the sandbox servers, drive the window
 * as a user would, and end in verifyHarmless. Order matters: an answer is spoilt before the step
 * that fetches it, and catchUp stands between sending chat lines and looking at them.
 */
#include "components/VodListComponent.h"
#include "sandbox/world/Wire.h"
#include "support/app/Column.h"
#include "support/app/Ordeal.h"
#include "support/screen/Drawing.h"
#include "views/VodListPage.h"

#include <random>

namespace Live = sandbox::Live;
using sandbox::Participant;

namespace {

/// What takes the place of a sound field. Null leaves the field out.
QList<std::pair<QString, Value>> badValues(Ordeal &app)
{
    // The names serve as screenshot suffixes and as prefixes of viewer slots, so they must differ.
    // The huge text takes 13 bytes of UTF-8 a line, and 5,100 lines make 66,300, above the 65,535
    // that a 16-bit length can tell. The markup points its picture at the sandbox's own site,
    // where verifyHarmless can see whether it was fetched.
    return {
        {"missing", nullptr},
        {"list", Value::list({1, Value::record({{"id", true}})})},
        {"number", -1e300},
        // Just too long for a short text of AMF.
        {"huge", QString("아주긴글\n").repeated(5'100)},
        {"markup", QString("<h1>크게</h1><img src='%1/page/bait'>").arg(app.sandbox.addresses().site)},
    };
}

Value withField(const Value &record, const QString &key, const Value &bad)
{
    // The clone keeps the change out of the caller's record, from which variants goes on to build
    // the next spoilt copy.
    Value spoilt = record.clone();
    bad.isNull() ? spoilt.remove(key) : spoilt.set(key, bad);
    return spoilt;
}

/// Spoils all fields but those that get the record onto the screen.
Value withAllFields(Value record, const Value &bad, const QStringList &spared)
{
    // The loop walks the sound record while record is replaced by a new copy at each step, so the
    // walk is not disturbed by fields that are removed.
    const Value sound = record;
    for (const auto &[key, field] : sound.entries()) {
        if (!spared.contains(key))
            record = withField(record, key, bad);
    }
    return record;
}

/// The record with each field spoilt in turn, and last with nearly all at once.
std::vector<Value> variants(const Value &record, const Value &bad, const QStringList &spared)
{
    // A record of n fields gives n + 2 values: the bad value in place of the whole record, one
    // copy per field, and the nearly all spoilt one at the end. The spared keys count only for
    // that last one; the single-field copies spoil them too. Callers rely on this order.
    std::vector<Value> spoilt{bad};
    for (const auto &[key, field] : record.entries())
        spoilt.push_back(withField(record, key, bad));
    spoilt.push_back(withAllFields(record, bad, spared));
    return spoilt;
}

Value worstFirst(const std::vector<Value> &variants)
{
    // Reversed, the list opens with the nearly all spoilt record and closes with the bare bad
    // value.
    return Value::list({variants.rbegin(), variants.rend()});
}

/// Waits until the app has drawn all that the chat server has sent.
void catchUp(Ordeal &app)
{
    // The latecomer joins after all that was sent before, so once the app knows this viewer, it
    // has also taken in the earlier messages.
    const auto latecomer = Participant(app.chatRoom(), "latecomer").join();
    AWAIT(!app.viewer("latecomer").isNull());
    app.awaitAnswers();
    app.clock.advance(200ms);
    app.window().grabWindow();
    QVERIFY(app.finger().find("chatList")->property("atYEnd").toBool());
    // The leaving is awaited as well. Otherwise the next call could find the old latecomer still
    // listed and stop waiting too early.
    latecomer.leave();
    AWAIT(app.viewer("latecomer").isNull());
}

void draw(Ordeal &app, const QString &place, const QString &badValue)
{
    // Only the huge value leaves a named picture, such as huge-chat-viewer. For the others it is
    // enough that grabbing the window makes it render.
    if (badValue == "huge")
        app.screenshot("huge-" + place);
    else
        app.window().grabWindow();
}

/// Whether each emoji sequence in the label is drawn as one coloured picture.
bool drawsEmoji(Ordeal &app, const QQuickItem *label, const QStringList &sequences)
{
    // Two checks are needed. The glyph check fails when a sequence falls apart, as a flag would
    // into two letters, or comes from a font that is not an emoji font. The pixel check then shows
    // that colour really reached the screen.
    const Drawing drawing(label);
    for (const QString &sequence : sequences) {
        const QList<QGlyphRun> runs = drawing.glyphsOf(sequence);
        if (runs.size() != 1 || runs.first().glyphIndexes().size() != 1
            || !runs.first().rawFont().familyName().contains("Emoji"))
            return false;
    }
    const QImage screen = app.window().grabWindow();
    // A chat line's first line runs on beyond the label, after the name.
    const QRect lines = label->mapRectToScene(label->boundingRect()).toRect();
    // Cutting the area to the screen keeps pixelColor within the image when the label lies partly
    // outside the window.
    const QRect area = QRect(lines.topLeft(), QPoint(screen.width() - 1, lines.bottom())) & screen.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = screen.pixelColor(x, y);
            // Both values run from 0 to 255. White and grey text has a saturation near 0 and black
            // a value near 0, so neither passes, while a strong yellow such as (255, 200, 0) has
            // 255 for both. One such pixel is enough.
            if (pixel.hsvSaturation() > 150 && pixel.value() > 150)
                return true;
        }
    }
    return false;
}

QStringList viewerIds(const ViewerList &viewers)
{
    // Keeps the order of the list, which the test of the huge room compares too.
    QStringList ids;
    for (const Value &record : viewers.records())
        ids << record["id"].toText();
    return ids;
}

void verifyHarmless(Ordeal &app)
{
    // The bait is the picture address in the markup value. A request for it means that some text
    // was rendered as markup instead of being shown as it stands.
    app.verifySurvival();
    for (const sandbox::Request &request : app.sandbox.route("page").requests())
        QCOMPARE_NE(request.path, "/page/bait");
}

} // namespace

/// What other people and the service put on the screen is missing, mistyped, huge or markup.
class BadRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void chatLinesAndViewers_data()
    {
        QTest::addColumn<QString>("userId");
        QTest::newRow("viewer") << "viewer";
        QTest::newRow("caster") << "caster";
    }

    // Runs one round per bad value: seats the spoilt viewers, spoils the freeze slots, sends the
    // spoilt variants of each sample line, then opens the user menu on the worst viewer and goes
    // through the report dialog. The guest's announcement, payment and greeting come first because
    // they supply the sound lines that are spoilt later.
    void chatLinesAndViewers()
    {
        QFETCH(QString, userId);
        Ordeal app(TestApp::Display::Window);
        app.begin(userId);
        userId == "caster" ? app.broadcast() : app.watch(Live::free);
        QVERIFY(app.room());
        sandbox::ChatRoom &room = app.chatRoom();
        const auto guest = Participant(room, "guest").join();
        guest.announce("recommend");
        guest.pay(10);
        guest.say("안녕하세요");
        std::vector<Value> lines = Value::list(room.lines()).clone().values();
        // The last line is added once more with the other value of base64YN. As that key is spared
        // in the nearly all spoilt variant, both values are met there as well.
        lines.push_back(lines.back().with({{"base64YN", "N"}}));
        const Value viewer = room.member("guest").with({{"action", "add"}});
        // A forged payment would bring the caster an alert for each line.
        app.sandbox.route("checkValidDeal").answerAllWith(Value::record({{"successYN", "Y"}}));

        app.finger().tap("viewCnt");
        for (const auto &[name, bad] : badValues(app)) {
            QStringList slotNames;
            for (Value record : variants(viewer, bad, {"id"})) {
                slotNames << name + QString::number(slotNames.size());
                // Records whose id is still sound get their slot name as id, or they would all
                // pass for the same guest. For the value "list" the slots are list0, list1 and so
                // on: list0 holds the bare value, and the variant with the spoilt id keeps it.
                if (record["id"] == "guest")
                    record.set("id", slotNames.last());
                room.setMember(slotNames.last(), record);
            }
            for (const char *slot : {"freeze", "adminFreeze"})
                room.setChatSlot(slot, bad);
            for (const Value &line : lines) {
                for (const Value &spoilt : variants(line, bad, {"action", "msgcode", "base64YN"}))
                    room.addLine(spoilt);
                catchUp(app);
            }
            // The last variant spares the id, so this viewer must be found although its other
            // fields are bad.
            QVERIFY(!app.viewer(slotNames.last()).isNull());
            app.room()->audience()->userPopupOpen(app.viewer(slotNames.last()), {540, 400});
            draw(app, "chat-" + userId, name);
            app.finger().tap("report");
            app.finger().tap("취소");
            for (const QString &slot : slotNames)
                room.setMember(slot, nullptr);
        }
        verifyHarmless(app);
    }

    void aNicknameCannotTurnTheIdBesideIt_data()
    {
        QTest::addColumn<QString>("spoof");
        // The part of the nick whose place beside the id is checked. In the second row it is
        // shorter than the nick, as it leaves out the first paragraph.
        QTest::addColumn<QString>("drawn");
        // An override that is never closed would draw "(guest)" as ")tseug(", before the nick.
        const QString override = QString(QChar(0x202E)) + "운영자 공지";
        QTest::newRow("override") << override << override;
        // No isolate lasts beyond the end of its paragraph.
        QTest::newRow("override in a paragraph of its own") << "운영자\u2029" + override << override;
    }

    // Looks at the nick of haneul before and after entering the room, then at the guest's nick in
    // the chat, in the viewer list and in the user menu, where the id comes first.
    void aNicknameCannotTurnTheIdBesideIt()
    {
        QFETCH(QString, spoof);
        QFETCH(QString, drawn);
        Ordeal app(TestApp::Display::Window);
        app.sandbox.account("haneul").nick = spoof;
        app.begin("viewer");
        // What is drawn of the nick comes before the id, or after it in the viewer menu. The chat puts a name
        // on one line.
        const QString chatName = QString(spoof).replace(QChar::ParagraphSeparator, ' ');
        // Finds the label by its logical text, "nick(id)" or "id(nick)", and then asks the drawing
        // for the order that a reader sees. The two differ when an override takes hold of the id.
        // Without a nick of its own, a call uses the spoof unchanged.
        const auto verifyDrawn = [&](const QString &id, bool isNickFirst = true, const QString &nick = {}) {
            const QString shown = nick.isNull() ? spoof : nick;
            const QQuickItem *label =
                app.finger().await(isNickFirst ? shown + '(' + id + ')' : id + '(' + shown + ')');
            QVERIFY2(label
                         && (isNickFirst ? Drawing(label).readsInOrder(drawn, id)
                                         : Drawing(label).readsInOrder(id, drawn)),
                     qPrintable(id));
        };
        verifyDrawn("haneul");

        app.watch(Live::free);
        QVERIFY(app.room());
        verifyDrawn("haneul");
        const sandbox::Participant guest(app.chatRoom(), "guest");
        guest.account().nick = spoof;
        guest.join();
        guest.say("안녕하세요");
        catchUp(app);
        verifyDrawn("guest", true, chatName);
        app.finger().tap("viewCnt");
        verifyDrawn("guest", true, chatName);
        app.room()->audience()->userPopupOpen(app.viewer("guest"), {540, 400});
        verifyDrawn("guest", false, chatName);
        app.screenshot("spoofing-nick");
        verifyHarmless(app);
    }

    void emojiDrawAsPictures()
    {
        // A family joined by ZWJ, a flag of two regional letters, and a thumb with a skin tone.
        const QStringList emoji{"👨‍👩‍👧‍👦", "🇰🇷", "👍🏽"};
        const QString title = "가족 나들이 " + emoji.join(' ');
        Ordeal app(TestApp::Display::Window);
        app.sandbox.channel(Live::free).title = title;
        app.begin("viewer");
        QQuickItem *label = app.finger().await(title);
        QVERIFY(label && drawsEmoji(app, label, emoji));

        app.watch(Live::free);
        QVERIFY(app.room());
        const sandbox::Participant guest(app.chatRoom(), "guest");
        guest.join();
        // Here the sequences touch, unlike in the title, so each must still be shaped into its own
        // glyph without a space to part them.
        const QString line = "반가워요 " + emoji.join("");
        guest.say(line);
        catchUp(app);
        label = app.finger().await(line);
        QVERIFY(label && drawsEmoji(app, label, emoji));
        app.screenshot("emoji");
        verifyHarmless(app);
    }

    void oneBadByteSpoilsOnlyItsCharacters()
    {
        Ordeal app(TestApp::Display::Window);
        // The body is changed as raw bytes because 0xFF occurs nowhere in valid UTF-8. The escape
        // ends after FF, since the character that follows is no hex digit.
        app.sandbox.route("mediaVod").amendAllBytes([](QByteArray &body) {
            body.replace("단독", "단\xFF독");
        });
        app.begin("viewer");
        app.selectTab(Tab::vod);
        app.passTimeUntil([&] { return app.spinner().isEmpty(); }, "the list has loaded");
        const QStringList titles = column(app.page<VodListPage>()->vodListComponent()->rows(), "uTitle");
        QVERIFY2(titles.contains("비 오는 날의 어쿠스틱 모음"), qPrintable(titles.join('|')));
        // One replacement character stands for the one bad byte, and the characters on both sides
        // of it survive.
        const QString spoilt = "첫 단" + QString(QChar::ReplacementCharacter) + "독 콘서트 풀 영상";
        QVERIFY(app.finger().await(spoilt));
        verifyHarmless(app);
    }

    /// A busy server tells of many comings and goings in one change, in no particular order. Each is taken
    /// in time that depends on the change and not on the size of the room, while the list is on the screen.
    void aHugeRoomEmptiesWithoutAFreeze()
    {
        constexpr int crowd = 30'000;
        constexpr int shareThatLeavesFirst = 9;
        // Some fifty times what it takes in a release build, for the sanitizers and a loaded machine, and a
        // frame of the window drawn in software.
        constexpr auto longestFreezePerLeaver = 100us;
        constexpr auto frameTime = 250ms;
        Ordeal app(TestApp::Display::Window);
        app.begin("viewer");
        // Room for 60,000, so that the crowd and the viewer fit in together.
        app.sandbox.channel(Live::free).viewerLimit = 2 * crowd;
        // Those who stay are too few for the count to be raised.
        app.sandbox.channel(Live::free).viewers = 0;
        app.sandbox.joinCrowd(Live::free, crowd);
        app.watch(Live::free);
        app.finger().tap("viewCnt");
        const ViewerList &viewers = *app.chat().userListArr();
        AWAIT(viewers.count() > crowd);

        QStringList first;
        QStringList rest;
        // Every ninth leaves first, 3,333 of 30,000, and 26,667 follow. The ids must match those
        // that joinCrowd hands out, as they are unseated by name.
        for (int number = 1; number <= crowd; ++number)
            (number % shareThatLeavesFirst == 0 ? first : rest) << "crowd" + QString::number(number);
        // The default seed makes the shuffle the same in each run, so a failure can be repeated.
        std::shuffle(rest.begin(), rest.end(), std::mt19937());
        for (const QStringList &leavers : {first, rest}) {
            // A set keeps the filter below fast; searching a list of thousands for each of up to
            // 30,000 ids would take far longer.
            const QSet<QString> leaving(leavers.begin(), leavers.end());
            QStringList staying = viewerIds(viewers);
            staying.removeIf([&](const QString &id) { return leaving.contains(id); });
            app.chatRoom().unseat(leavers);
            const auto freeze = longestTurnUntil([&] { return viewers.count() == staying.size(); });
            app.window().grabWindow();
            // The wait above looks only at the count. This also proves that the right viewers went
            // and that the rest kept their order.
            QCOMPARE(viewerIds(viewers), staying);
            QVERIFY2(
                freeze < frameTime + leavers.size() * longestFreezePerLeaver,
                qPrintable(
                    QString("%1 left, and the app froze for %2 ms").arg(leavers.size()).arg(freeze.count())));
        }
        QCOMPARE(app.finger().find("viewCnt")->property("text").toString().section('/', 0, 0),
                 QString::number(viewers.count()));
        verifyHarmless(app);
    }

    // For each bad value, spoils the directory and the answers of the routes, visits the tabs, is
    // refused entry once with a bad message, then enters the room and leaves it again.
    void directoryItemsAndListedRecords()
    {
        Ordeal app(TestApp::Display::Window);
        app.begin("viewer");
        const auto show = [&](int tab, const QString &place, const QString &badValue) {
            app.selectTab(tab);
            app.passTimeUntil([&] { return app.spinner().isEmpty(); }, "the list has loaded");
            app.clock.advance(100ms);
            draw(app, place, badValue);
        };
        const Value item = sandbox::wire::directoryItem(app.sandbox.world(), app.sandbox.channel(Live::free));

        for (const auto &[name, value] : badValues(app)) {
            const Value bad = value;
            // Captures the bad value by copy, as do the amendments below, because they run later,
            // when an answer is made.
            const auto spoilRecords = [bad](const Value &records, const QStringList &spared) {
                for (Value record : records.values()) {
                    const Value spoilt = withAllFields(record, bad, spared);
                    for (const auto &[key, field] : record.entries())
                        record.set(key, spoilt[key]);
                }
            };
            app.sandbox.applicationServer().amendDirectory([=](Value &directory) {
                directory = worstFirst(variants(item, bad, {"idx", "casterId"}));
            });
            app.sandbox.route("mediaLive").amendAll([=](Value &answer) {
                spoilRecords(answer["object"], {"viewpeloraYN"});
            });
            app.sandbox.route("mediaVod").amendAll([=](Value &answer) {
                answer.set("array", worstFirst(variants(answer["array"]["0"], bad, {})));
            });
            app.sandbox.route("info").amendAll([=](Value &answer) {
                spoilRecords(answer["data"]["bookmarkArray"], {"toUserId"});
                // The bookmarks were spoilt one by one just before. Sparing their array here keeps
                // this step from replacing it as a whole.
                answer.set("data", withAllFields(answer["data"], bad, {"id", "bookmarkArray"}));
            });
            app.sandbox.route("dealLive")
                .answerNextWith(Value::record({{"successYN", "N"}, {"message", bad}}));

            app.selectTab(Tab::settings);
            app.awaitAnswers();
            show(Tab::favor, "favourites", name);
            show(Tab::vod, "vod", name);
            show(Tab::live, "live", name);
            // The directory shrinks to one channel whose spared fields stay sound, because the
            // steps below have to enter it.
            app.sandbox.applicationServer().amendDirectory([=](Value &directory) {
                const QStringList spared{"idx", "casterChatServer", "partnerCode", "users", "userMax"};
                directory = Value::list({withAllFields(item, bad, spared)});
            });
            show(Tab::settings, "settings", name);
            app.selectTab(Tab::live);
            // The refusal prepared above holds for one answer only: this tap brings the alert with
            // the bad message, and the watch after it gets in.
            app.tapChannel(Live::free);
            AWAIT(app.overlays().hasAlert());
            draw(app, "alert", name);
            app.agree();
            app.watch(Live::free);
            draw(app, "room", name);
            app.pressBack();
            app.agree();
            app.awaitRoomGone();
        }
        verifyHarmless(app);
    }
};

QTEST_MAIN(BadRecordsTest)
#include "BadRecordsTest.moc"
