/*
 * Runs the chat panel against a sandbox server and checks both ends: what the panel shows and what
 * the room stores. Each test builds its own ChatVisit, enters the chat and then lets the user, the
 * caster, the staff or other guests act. enter() freezes the clock, so bans, mutes and timeouts
 * run out only when a test advances it. Messages need a round trip, so tests go through sync() or
 * lines() before they compare, and use AWAIT for what such a trip can't prove, such as a closed
 * connection.
 */
#include "components/chat/ChatVisit.h"
#include "platform/core/Base64.h"
#include "utils/GlobalVars.h"

#include <QAbstractItemModelTester>

using namespace sandbox;

namespace {

const QString locked = "방송자에 의해 채팅창이 잠겨 있습니다.";
const QString lockedByStaff = "관리자에 의해 채팅창이 잠겨 있습니다.";
// The 30 seconds named here are the ones the flood test steps through to the millisecond.
const QString banned = "도배 방지를 위해 30초간 채팅을 금지합니다.";
const QString muted = "말벙어리 상태 입니다.";

/// The order of the fields counts too.
void compareRecord(const Value &actual, std::initializer_list<Value::Entry> expected)
{
    // Comparing the written JSON also catches an extra field or a changed type, such as false
    // against "N". A failed QCOMPARE returns from this helper only, so the calling test runs on.
    QCOMPARE(Json::write(actual), Json::write(Value::record(expected)));
}

// Lists the info codes in the order the server received them. It doesn't wait, so the caller must
// have synced, or a code still on its way is missed.
QStringList sentCodes(ChatVisit &visit)
{
    QStringList codes;
    for (const Call &call : visit.server().calls("addMessage")) {
        if (call.argument(1)["action"] == "info")
            codes << call.argument(1)["msgcode"].toText();
    }
    return codes;
}

// Gives the ids in the order of the list model, which is what the ordering test relies on.
QStringList viewerIds(ChatVisit &visit)
{
    visit.sync();
    QStringList ids;
    for (const Value &record : visit.chat.userListArr()->records())
        ids << record["id"].toText();
    return ids;
}

} // namespace

class ChattingTest : public QObject
{
    Q_OBJECT

private slots:
    void aViewerJoinsAndSpeaks()
    {
        ChatVisit visit;
        const Account &me = visit.app.sandbox.account("viewer");
        const Value level = URLManager::live_watch_data["fan"]["fanLevel"];
        // The filter must be in place before the user speaks: it turns the word into "oo" before
        // the line is sent, so the room stores the filtered text as well.
        GlobalVars::textFilter = WordFilter({"바보"});
        // Spoken before the viewer enters, this line must stay unseen: the first look at the rows
        // below finds his own line alone.
        visit.caster().say("들어오기 전에 한 말");
        visit.enter();

        QCOMPARE(Value::list(visit.server().calls("connect").back().peer->connectArguments()),
                 Value::list({"viewer", URLManager::sessionKey()}));
        QCOMPARE(Value::list(visit.server().calls("initSharedObject").back().arguments),
                 Value::list({"L1001", "L1001_pelora_chat"}));
        const Call join = visit.server().calls("addClient").back();
        // Joining names the list object, while initSharedObject above named the chat object. Both
        // names begin with the channel code.
        QCOMPARE(join.argument(0), "L1001");
        QCOMPARE(join.argument(1), "L1001_pelora_list");
        compareRecord(join.argument(2),
                      {{"idx", me.idx},
                       {"id", "viewer"},
                       {"nickName", me.nick},
                       {"permission", level},
                       {"manager", false},
                       {"caster", "haneul"},
                       {"client", 2},
                       {"sex", me.gender},
                       {"action", "add"},
                       {"mute", false},
                       {"pcode", "pelora"},
                       {"userPage", visit.app.sandbox.addresses().site + "/page/userInfo"}});
        // The link kept on this side carries the session key, whereas the userPage in the record
        // compared above is the bare address that goes to the room.
        QVERIFY(URLManager::link_data["userInfo"].toText().contains("sessKey"));

        // Empty input sends nothing, so just one row is expected after both calls. The trailing
        // space of the second text is kept.
        visit.say("");
        visit.say("안녕 바보 ");
        QCOMPARE(visit.lines(), {"안녕 oo "});
        // The text is stored as Base64 and marked so by base64YN. Here caster holds the caster's
        // idx, though the join record held his id.
        compareRecord(visit.room().lines().back(), {{"id", "viewer"},
                                                    {"nickName", me.nick},
                                                    {"permission", level},
                                                    {"manager", false},
                                                    {"caster", visit.caster().account().idx},
                                                    {"msg", Base64::encode("안녕 oo ")},
                                                    {"emoticonNum", 1},
                                                    {"action", "msg"},
                                                    {"base64YN", "Y"},
                                                    {"idx", me.idx}});

        // The new level has to be set before the payment is announced, because the announcement
        // also refreshes the user's own member record. That is why the list shows permission 4
        // further down.
        URLManager::live_watch_data["fan"].set("fanLevel", 4);
        visit.chat.infoMessage("pay", Value::record({{"coin", 300}, {"userIdx", 7}, {"idx", 81}}));
        QCOMPARE(visit.lastLine(), me.nick + "님께서 300개를 후원 하셨습니다.");
        // The fields change names on the way: coin becomes pay, userIdx becomes idx, and the
        // deal's own idx becomes dealIdx.
        compareRecord(visit.room().lines().back(), {{"action", "pay"},
                                                    {"pay", 300},
                                                    {"id", "viewer"},
                                                    {"nickName", me.nick},
                                                    {"caster", "haneul"},
                                                    {"casterNick", "하늘소리"},
                                                    {"idx", 7},
                                                    {"dealIdx", 81}});
        QCOMPARE(visit.room().member("viewer")["action"], "valueChange");
        QCOMPARE(visit.chat.userListArr()->find("viewer")["permission"], 4);
    }

    void theCasterOpensLocksAndSpeaks()
    {
        ChatVisit visit("haneul");
        visit.enter();
        const Value record = visit.server().calls("addClient").back().argument(2);
        // The caster joins with manager as the text "N" and without a mute field, where a viewer
        // sends false for both.
        QVERIFY(record["permission"] == 5 && record["manager"] == "N" && record["caster"] == "haneul");
        QVERIFY(!record.contains("mute"));
        // Entering as the caster opens the chat, so the slot is written without any call from the
        // test.
        compareRecord(visit.room().chatSlot("freeze"),
                      {{"action", "freeze"}, {"msg", "BJ님께서 채팅을 허용 하셨습니다."}, {"value", false}});

        // The chat is open at this point, so this call locks it.
        visit.chat.chatFreeze();
        QCOMPARE(visit.lines(), (QStringList{"BJ님께서 채팅을 허용 하셨습니다", locked}));
        compareRecord(visit.room().chatSlot("freeze"), {{"action", "freeze"},
                                                        {"msgcode", "freeze"},
                                                        {"value", true},
                                                        {"idx", visit.caster().account().idx}});

        // Eight lines exceed the five a viewer may send in one window, and the chat is locked too.
        // All eight appear, so neither rule binds the caster.
        for (int line = 0; line < 8; ++line)
            visit.say("공지");
        visit.staff().tellCaster("방송자만 보세요");
        QCOMPARE(visit.lines().count("공지"), 8);
        QVERIFY(visit.lines().contains("방송자만 보세요"));
        QCOMPARE(visit.room().lines().back()["caster"], "haneul");
        QCOMPARE(sentCodes(visit), {});

        visit.staff().freeze();
        visit.sync();
        visit.say("막힌 말");
        // The notice shows twice: once when the staff freeze the chat, and once in answer to the
        // blocked line. Unlike his own lock, this one holds the caster too.
        QCOMPARE(visit.lines().count(lockedByStaff), 2);
    }

    void aNewcomerLearnsOfTheSwitchesThatAreOn()
    {
        ChatVisit visit;
        // Level 5 makes the entry send "vipIn", so it must be set before enter().
        URLManager::live_watch_data["fan"].set("fanLevel", 5);
        visit.caster().lockChat();
        // This switch is set but off, and the newcomer must hear nothing of it. The two that are
        // on are told in the first two rows.
        visit.staff().freeze(false);
        visit.room().setChatSlot("adminBlind", Value::record({{"action", "bj"}, {"value", true}}));
        visit.enter();
        QCOMPARE(visit.lines().first(2), (QStringList{locked, "관리자에 의해 블라인드 되었습니다."}));
        QCOMPARE(sentCodes(visit), {"vipIn"});
        QVERIFY(GlobalVars::adminBlind && visit.chat.casterFreeze());

        visit.room().setChatSlot("adminBlind", Value::record({{"action", "bj"}, {"value", false}}));
        visit.room().setChatSlot("freeze", nullptr);
        visit.staff().tellCaster("방송자만 보세요");
        // None of the three steps above adds a row: a blind record whose action is "bj" and value
        // false, a removed freeze slot, and a message meant for the caster. The three rows are the
        // two switches and the VIP's entry.
        QCOMPARE(visit.lines().size(), 3);
        visit.staff().blind(false);
        QCOMPARE(visit.lastLine(), "관리자에 의해 블라인드 해제 되었습니다.");
        QVERIFY(!GlobalVars::adminBlind);
    }

    void theSixthLineOfAWindowBansForHalfAMinute()
    {
        ChatVisit visit;
        visit.enter();
        // Speaks the given number of times, waits for the server, and returns how many texts the
        // room holds in total, not how many were added.
        const auto sayTimes = [&](int count) {
            for (int line = 0; line < count; ++line)
                visit.say("도배");
            visit.sync();
            return visit.room().texts().size();
        };
        QCOMPARE(sayTimes(5), 5);
        visit.app.clock.advance(9s);
        // Nine seconds later a new window has begun: five more lines pass, making 10, and the
        // sixth starts the ban.
        QCOMPARE(sayTimes(6), 10);
        visit.app.clock.advance(30s - 1ms);
        // One millisecond before the 30 seconds are over, the line is still refused. The next
        // millisecond lets one through, making 11.
        QCOMPARE(sayTimes(1), 10);
        visit.app.clock.advance(1ms);
        QCOMPARE(sayTimes(1), 11);
        // The notice came for the sixth line and again for the line tried during the ban.
        QCOMPARE(visit.lines().count(banned), 2);

        visit.caster().appoint("viewer");
        visit.sync();
        // A manager isn't counted: seven lines in a row take the total from 11 to 18.
        QCOMPARE(sayTimes(7), 18);
        QCOMPARE(visit.room().lines().back()["manager"], true);
        visit.caster().lockChat();
        // The lock is already on when he loses the role, so it must bind him from then on without
        // being set again.
        visit.caster().appoint("viewer", false);
        visit.sync();
        QCOMPARE(sayTimes(1), 18);
        QCOMPARE(visit.lastLine(), locked);
        QCOMPARE(sentCodes(visit), (QStringList{"managerOn", "managerOff"}));
    }

    // The second mute at four minutes neither restarts the time nor sends another "muteOn". One
    // more minute completes the five counted from the first, and the room's record then goes back
    // to mute false.
    void aMuteEndsFiveMinutesAfterItBegan()
    {
        ChatVisit visit;
        visit.enter();
        visit.caster().mute("viewer");
        visit.sync();
        visit.app.clock.advance(4min);
        visit.caster().mute("viewer");
        visit.sync();
        visit.say("말하고 싶다");
        QCOMPARE(visit.lastLine(), muted);

        visit.app.clock.advance(1min);
        visit.sync();
        QCOMPARE(visit.room().member("viewer")["mute"], false);
        QCOMPARE(sentCodes(visit), (QStringList{"muteOn", "muteOff"}));
        visit.say("살았다");
        QCOMPARE(visit.lastLine(), "살았다");
    }

    // Piles up a flood ban, a mute and both locks, then leaves and enters another channel. A line
    // spoken at once must pass there, which fails if any of them is still held.
    void nothingCarriesOverASwitch()
    {
        ChatVisit visit;
        visit.enter();
        for (int line = 0; line < 6; ++line)
            visit.say("도배");
        visit.caster().mute("viewer");
        visit.caster().lockChat();
        visit.staff().freeze();
        visit.sync();

        visit.chat.detach();
        // Sent while the panel is leaving, this line must not reach the rows, which are expected
        // to be empty.
        visit.guest("latecomer").say("늦은 말");
        AWAIT_EQ(visit.closes, QList{CloseType::userOut});
        QVERIFY(visit.room().member("viewer").isNull());
        QCOMPARE(visit.lines(), {});
        QCOMPARE(viewerIds(visit), {});
        // The old connection must be gone before the next entry, so that nothing below still comes
        // from the first room.
        AWAIT(visit.server().peers().isEmpty());

        visit.tuneTo(Live::second);
        // It has to follow tuneTo(), which replaces the whole fan record. A VIP's entry would add
        // a row to the single one expected below.
        URLManager::live_watch_data["fan"].set("fanLevel", 0);
        visit.enter();
        visit.say("새 방");
        QCOMPARE(visit.lines(), {"새 방"});
        QCOMPARE(visit.room().member("viewer")["mute"], false);
        QCOMPARE(viewerIds(visit).first(), "mukbo");
    }

    void theCasterPurgesOldLines_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("lastNumber");
        QTest::addColumn<int>("stored");

        // Slots are numbered from 0. With a limit of 20, the first purge comes at number 40 and
        // takes 0 to 19, leaving 20 to 40, which is 21 slots; by 59 there are 40 again. With a
        // limit of 5, purges at 10 and 15 leave 10 to 15, six slots. A limit of 0 acts like 20:
        // after the purge at 60, slots 40 to 60 remain. A viewer's client removes nothing.
        QTest::newRow("before the first purge") << "haneul" << 20 << 39 << 40;
        QTest::newRow("at 40") << "haneul" << 20 << 40 << 21;
        QTest::newRow("between") << "haneul" << 20 << 59 << 40;
        QTest::newRow("his own limit") << "haneul" << 5 << 15 << 6;
        QTest::newRow("no usable limit") << "haneul" << 0 << 60 << 21;
        QTest::newRow("never a viewer") << "viewer" << 20 << 60 << 61;
    }

    void theCasterPurgesOldLines()
    {
        QFETCH(QString, user);
        QFETCH(int, limit);
        QFETCH(int, lastNumber);
        ChatVisit visit(user);
        GlobalVars::chatKeepLimit = limit;
        visit.enter();
        for (int number = 0; number <= lastNumber; ++number)
            visit.room().setChatSlot("chatData" + QString::number(number),
                                     Value::record({{"action", "msg"}, {"msg", "말"}}));
        // Purging empties slots in the room, not rows on the screen, so every line still shows.
        // lines() also syncs, which lets the removals arrive before the slots are counted.
        QCOMPARE(visit.lines().count("말"), lastNumber + 1);
        QTEST(int(visit.room().lines().size()), "stored");
    }

    // The caster comes first, then those who were managers when they joined, then the others as
    // they arrived. A later appointment changes the record but not the place: "second" stays last
    // with manager set. A kicked viewer keeps his row until his slot is gone.
    void theListKeepsItsOrder()
    {
        ChatVisit visit;
        ViewerList &viewers = *visit.chat.userListArr();
        // Checks the model's signals and indexes at every change, and fails the test if rows come
        // or go without being announced properly.
        QAbstractItemModelTester tester(&viewers);
        int announced = 0;
        connect(&visit.chat, &Chatting::send_obj,
                [&](const DataObjectEvent<Audience> &event) { announced = event.obj.viewPeople->count(); });
        for (const QString &id : visit.room().memberIds()) {
            if (id != "mintcho" && id != visit.room().casterId())
                visit.room().unseat(id);
        }
        const Value casterRecord = visit.room().member("haneul");
        visit.room().setMember("haneul", nullptr);
        // Taken out and put back, the caster's slot is now newer than mintcho's, yet he must still
        // head the list.
        visit.room().setMember("haneul", casterRecord);
        visit.enter();
        QCOMPARE(viewerIds(visit), (QStringList{"haneul", "mintcho", "viewer"}));

        const Participant first = visit.guest("first");
        visit.guest("second");
        Participant(visit.room(), "boss").join({{"manager", "Y"}});
        visit.caster().appoint("second");
        visit.caster().kick("first");
        QCOMPARE(viewerIds(visit), (QStringList{"haneul", "boss", "mintcho", "viewer", "first", "second"}));
        QCOMPARE(viewers.last()["manager"], true);

        first.leave();
        QCOMPARE(viewerIds(visit), (QStringList{"haneul", "boss", "mintcho", "viewer", "second"}));
        QCOMPARE(announced, 5);
    }

    // The room is counted before the user enters, so the list must hold exactly one more, with him
    // at the end.
    void takesInACrowd()
    {
        ChatVisit visit;
        visit.app.sandbox.joinCrowd(visit.code, 5000);
        const qsizetype seated = visit.room().memberIds().size();
        QVERIFY(seated > 5000);
        visit.enter();
        QCOMPARE(visit.chat.userListArr()->count(), seated + 1);
        QCOMPARE(visit.chat.userListArr()->last()["id"], "viewer");
    }

    // Each row gives an order, the close type expected, and whether the viewer tells the room
    // about it. A "userBlock" closes like a kick but is announced under its own code. The empty
    // order stands for the caster leaving.
    void eachOrderAsksTheRoomToClose_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<CloseType>("closeType");
        QTest::addColumn<bool>("isAnnounced");

        using enum CloseType;
        QTest::newRow("kickOut") << "kickOut" << kickoutClose << true;
        QTest::newRow("bugKickOut") << "bugKickOut" << bugKickoutClose << false;
        QTest::newRow("heartKickOut") << "heartKickOut" << heartKickoutClose << true;
        QTest::newRow("userBlock") << "userBlock" << kickoutClose << true;
        QTest::newRow("userFlick") << "userFlick" << userFlick << false;
        QTest::newRow("userUpdate") << "userUpdate" << userUpdate << false;
        QTest::newRow("castStop") << "castStop" << adminClose << false;
        QTest::newRow("channelFlick") << "channelFlick" << casterClose << false;
        QTest::newRow("the caster leaves") << "" << casterClose << false;
    }

    void eachOrderAsksTheRoomToClose()
    {
        QFETCH(QString, order);
        QFETCH(CloseType, closeType);
        QFETCH(bool, isAnnounced);
        ChatVisit visit;
        visit.enter();
        // ChatVisit merely notes the close event. This makes the panel act on it as well, and the
        // wait below checks that the connection really ends.
        connect(&visit.chat, &Chatting::close, &visit.chat, &Chatting::distory);

        if (order.isEmpty())
            visit.caster().leave();
        else if (order.startsWith('c'))
            visit.room().setChatSlot(order, true);
        else
            visit.caster().kick("viewer", order);
        AWAIT(visit.server().peers().isEmpty());
        // Exactly one close event may come, even though the connection ends as well.
        QCOMPARE(visit.closes, {closeType});
        QCOMPARE(sentCodes(visit), isAnnounced ? QStringList{order} : QStringList());
        if (isAnnounced) {
            const Account &me = visit.app.sandbox.account("viewer");
            compareRecord(visit.room().lines().back(), {{"action", "info"},
                                                        {"msgcode", order},
                                                        {"color", 16711680},
                                                        {"idx", me.idx},
                                                        {"nickName", me.nick}});
        }
    }

    // After the kick the viewer's own slot vanishes too. That must not add a second close event,
    // which would hide the real reason for the closing.
    void theEndOfAKickedViewersSlotIsNoLeaving()
    {
        ChatVisit visit;
        visit.enter();
        visit.caster().kick("viewer");
        visit.sync();
        QVERIFY(visit.room().member("viewer").isNull());
        QCOMPARE(visit.closes, {CloseType::kickoutClose});
    }

    void theUserCanAlwaysLeave()
    {
        ChatVisit visit;
        // Reading the events also clears them, so each stage below starts from an empty list.
        const auto hasLeft = [&] { return std::exchange(visit.closes, {}) == QList{CloseType::userOut}; };
        visit.chat.detach();
        QVERIFY2(hasLeft(), "never attached");

        visit.chat.attach();
        visit.chat.detach();
        QVERIFY2(hasLeft(), "still connecting");

        visit.enter();
        visit.server().stall();
        visit.chat.detach();
        // A silent server gets three seconds. The second detach, just before the end, neither
        // closes early nor starts the wait again, so one more millisecond is enough.
        visit.app.clock.advance(3s - 1ms);
        visit.chat.detach();
        QCOMPARE(visit.closes, {});
        visit.app.clock.advance(1ms);
        QVERIFY2(hasLeft(), "a silent server");
        visit.server().resume();
        AWAIT(visit.server().peers().isEmpty());

        visit.enter();
        visit.server().cutAll();
        visit.chat.detach();
        // The clock is frozen, so the three seconds can't pass here: the leaving has to finish
        // because the connection is gone.
        QVERIFY2(waitUntil(hasLeft), "a dropped connection, with the clock standing still");
    }

    void theCasterShowsOnlyPaymentsThatPassTheirCheck()
    {
        ChatVisit visit("haneul");
        Route &check = visit.app.sandbox.route("checkValidDeal");
        visit.enter();
        // Holding the answers leaves both payments waiting at once. The single row seen meanwhile
        // shows that neither appears before its check.
        check.hold();
        visit.guest("ara").pay(10);
        AWAIT_EQ(check.heldCount(), 1);
        const Participant bomi = visit.guest("bomi");
        bomi.pay(20);
        AWAIT_EQ(check.heldCount(), 2);
        QCOMPARE(check.lastFields()["param[fromUserIdx]"].toInt(), bomi.account().idx);
        QCOMPARE(visit.lines().size(), 1);

        // The index counts from 0, so this answers bomi's check first. Payments appear in the
        // order of their answers, not of their arrival.
        check.releaseOne(1);
        AWAIT_EQ(visit.lastLine(), "bomi님께서 20개를 후원 하셨습니다.");
        check.release();
        AWAIT_EQ(visit.lastLine(), "ara님께서 10개를 후원 하셨습니다.");

        // The next three checks end differently: cheat3's gets an empty body, cheat4's is refused,
        // and cheat5's gets a real verdict. None of the payments is shown, but only the last leads
        // to a ban, so a failed check punishes nobody.
        check.answerNext({.body = ""});
        check.refuseNext("점검 중");
        for (int checks = 3; checks <= 5; ++checks) {
            visit.guest("cheat" + QString::number(checks)).forgePayment(999);
            // Waiting for each check before the next payment keeps the prepared answers matched to
            // the right guest.
            AWAIT_EQ(check.count(), checks);
        }
        AWAIT_EQ(visit.host.asked, QStringList{"cheat5: heartban 부정사용으로 강퇴 되었습니다."});
        QCOMPARE(visit.lines().size(), 3);
    }

    void nonsenseFromPeersHarmsNothing()
    {
        ChatVisit visit;
        visit.enter();
        const QString huge(20'000, u'가');
        // Each value is sent bare and then as a field of a record, to cover wrong types, an
        // overlong text, empty containers and a number far out of range.
        const std::vector<Value> oddities{7, true, "", huge, Value::list({1}), Value::record(), -1e300};
        int number = 0;
        for (const Value &odd : oddities) {
            visit.room().addLine(odd);
            visit.room().setMember("odd", odd);
            // Among the names are a chat slot without a number and one whose ending isn't a
            // number.
            for (const char *name : {"freeze", "adminBlind", "chatData", "chatDataX", "other"})
                visit.room().setChatSlot(name, odd);
            for (const char *action : {"msg", "pay", "info", "manager", "userMute"}) {
                const Value record = Value::record({{"action", action},
                                                    {"id", odd},
                                                    {"nickName", odd},
                                                    {"msg", odd},
                                                    {"permission", odd},
                                                    {"manager", odd},
                                                    {"pay", odd},
                                                    {"msgcode", odd}});
                visit.room().addLine(record);
                visit.room().addLine(record.with({{"base64YN", "Y"}}));
                // The rising number gives every record its own member, 35 in all from 7 values and
                // 5 actions, so none overwrites another.
                visit.room().setMember("odd" + QString::number(++number), record);
            }
        }
        for (const QString &line : visit.lines())
            QVERIFY(!line.isEmpty() && line.size() <= 301);
        // An ordinary line must still get through, so none of the odd switches or records may have
        // locked, muted or closed the chat.
        visit.say("멀쩡해요");
        QCOMPARE(visit.lastLine(), "멀쩡해요");
        QCOMPARE(visit.closes, {});
    }
};

QTEST_MAIN(ChattingTest)
#include "ChattingTest.moc"
