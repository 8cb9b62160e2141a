/*
 * Runs the chat panel, the viewer list and the user menu against a sandboxed chat room and
 * service. A test enters the room through a visit, lets other participants act, and waits for the
 * lines or for the scene to follow. Requests can be held and released, which lets a test leave a
 * room or close a pop-up before the answer comes. Time is moved by hand through the app's clock,
 * so the timing checks are exact to the millisecond.
 */
#include "components/chat/ChatVisit.h"
#include "components/popup/ChattingUserPopup.h"
#include "services/APIService.h"
#include "support/screen/Scene.h"
#include "support/screen/Screen.h"
#include "utils/SharedObj.h"

#include <QInputMethodEvent>
#include <QNetworkReply>
#include <QSignalSpy>

using namespace sandbox;

namespace {

bool isAllAnswered()
{
    // A reply counts as open until its object is gone, so an empty list means that the answers
    // have also been dealt with.
    return APIService::http().findChildren<QNetworkReply *>().isEmpty();
}

/// The viewer list over the panel, with the menu in front, as a room would put them together.
struct ChatScreen {
    explicit ChatScreen(ChatVisit &visit)
        : menu(visit.host, *visit.chat.userListArr())
        , scene(R"(Rectangle {
                    id: room
                    required property ChattingComponent chat
                    required property ChattingUserPopup menu
                    width: 1080; height: 2200; color: "#7FB2D8"
                    ChatUserListLayout { id: viewers; width: 1080; height: 1000; viewers: room.chat.userListArr }
                    ChattingComponentLayout { id: panel; y: 1000; width: 1080; height: 1200; chat: room.chat }
                    ChattingUserPopupLayout { menu: room.menu }
                })",
                0.5, {{"chat", QVariant::fromValue(&visit.chat)}, {"menu", QVariant::fromValue(&menu)}})
    {
        visit.chat.setCurrentState(ChattingComponent::State::chatOn);
        // The menu is opened as for a caster. The tap needs no shift here, as the viewer list lies
        // at the scene's top left corner.
        QObject::connect(visit.chat.userListArr(), &ViewerList::rowTapped, &menu,
                         [this](const Value &record, QPointF tap) { menu.open(true, record, tap); });
    }

    bool isAtEnd()
    {
        const QQuickItem *list = finger.await("chatList");
        const auto measure = [list](const char *name) { return list->property(name).toInt(); };
        // The lower edge of the view meets the end of the content. A list view may move its origin
        // away from 0 as rows come and go, so the origin has to be part of the sum.
        return measure("contentY") + measure("height") == measure("originY") + measure("contentHeight");
    }

    // The order of these members matters: the scene is given the menu and the finger the scene's
    // window. On destruction the scene goes first, while the menu it is bound to still exists.
    ChattingUserPopup menu;
    Scene scene;
    Finger finger{*scene.window()};
};

} // namespace

class ChatPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void showsEveryKindOfLine()
    {
        ChatVisit visit;
        ChatScreen screen(visit);
        saveScreen(screen.scene.window(), "chat-empty");
        visit.enter();
        visit.caster().say("어서 오세요! 신청곡 받습니다");
        for (const QString &id : regulars())
            Participant(visit.room(), id)
                .say(id == "bori"
                         ? "오늘 퇴근길에 들었던 그 노래 한 번만 더 불러 주실 수 있나요? 정말 좋았어요"
                         : "안녕하세요");
        // Markup in a message must be shown as typed; the wait below looks for the text with its
        // tags.
        visit.staff().say("<b>건전한</b> 채팅 부탁드립니다 <img src='x'>");
        // An id and a message without spaces, too long for one row, test the wrapping, and the
        // message also has line breaks of its own.
        const Participant wordy = visit.guest(QString(90, u'W'));
        wordy.say(QString(45, u'ㅋ') + "\n\n\n끝");
        Participant(visit.room(), "star77").announce("vipIn");
        Participant(visit.room(), "latte").announce("kickOut");
        Participant(visit.room(), "gamja").pay(400);
        Participant(visit.room(), "gamja").say("다이아 달았다");
        visit.lines();

        screen.finger.await("<b>건전한</b> 채팅 부탁드립니다 <img src='x'>");
        // The payment of 400 brings up the heart. The picture waits until it is 168 high, so that
        // it does not catch the heart on its way.
        AWAIT(screen.finger.sees("imgHeart") && screen.finger.find("imgHeart")->height() == 168);
        saveScreen(screen.scene.window(), "chat-lines");

        visit.app.clock.advance(3s);
        AWAIT(!screen.finger.sees("imgHeart"));
        screen.scene.evaluate("panel.overVideo = true; panel.height = 400");
        AWAIT(screen.isAtEnd());
        saveScreen(screen.scene.window(), "chat-over-video");

        QSignalSpy chatSmall(&visit.chat, &ChattingComponent::chatSmall);
        QSignalSpy released(&visit.chat, &ChattingComponent::released);
        screen.finger.tap("chatDown");
        // The tap hides the input but leaves the size to the room, which is told by the signal.
        // The test then plays the room's part and sets the small size itself.
        QVERIFY(chatSmall.size() == 1 && released.size() == 1 && !screen.finger.sees("inputText"));
        visit.chat.setChatSize(false);
        screen.scene.evaluate("panel.height = 64");
        AWAIT(screen.isAtEnd());
        saveScreen(screen.scene.window(), "chat-small");
    }

    void passesOnAServersDisplayMessage()
    {
        ChatVisit visit;
        QStringList displays;
        QObject::connect(
            &visit.chat, &ChattingComponent::send_display_message,
            [&](const DataObjectEvent<DisplayMessage> &event) { displays << event.obj.displayMsg; });
        visit.enter();
        // A line with the action "display" has to come out through the signal, carrying its
        // message.
        visit.room().addLine(Value::record({{"action", "display"}, {"msg", "점검 안내"}}));
        visit.lines();
        QCOMPARE(displays, QStringList{"점검 안내"});
    }

    void sendsWhatWasTypedAndKeepsTheFocus()
    {
        ChatVisit visit;
        ChatScreen screen(visit);
        visit.enter();
        screen.finger.fill("inputText", "안녕 hi");
        screen.finger.pressKey(Qt::Key_Return);
        // The second Return meets an empty input and must send nothing, as the comparison of the
        // lines below shows.
        screen.finger.pressKey(Qt::Key_Return);

        screen.finger.type("반가");
        // The last syllable is still being composed when the button is tapped. It must be
        // committed first, or "반가" would be sent without it.
        QInputMethodEvent composing("워", {});
        QCoreApplication::sendEvent(screen.scene.window()->focusObject(), &composing);
        screen.finger.tap("sendButton");
        QCOMPARE(visit.lines(), (QStringList{"안녕 hi", "반가워"}));
        QVERIFY(screen.finger.find("inputText")->hasActiveFocus());
        QCOMPARE(screen.finger.find("inputText")->property("text"), "");
    }

    void aFloodIsShownInBatchesAndFollowedUnlessTheListIsHeld()
    {
        ChatVisit visit;
        ChatScreen screen(visit);
        visit.enter();
        QSignalSpy insertions(visit.chat.msgListArr()->model(), &Rows::rowsInserted);
        const Participant flooder = visit.guest("flooder");
        flooder.flood(1000);
        const QStringList lines = visit.lines();
        // Of 1000 lines the last 201 are kept, 800 to 1000.
        QVERIFY(lines.size() == 201 && lines.first() == "800" && lines.last() == "1000");
        // The flood reaches the view in two insertions, not in one for each line.
        QCOMPARE(insertions.size(), 2);
        screen.finger.await("1000");
        QVERIFY(screen.isAtEnd());
        // The list holds 201 lines, but far fewer rows may exist, as a list view creates them only
        // near its visible part.
        QVERIFY(screen.finger.findAll("flooder(flooder)").size() < 45);

        const QPoint onList = screen.scene.pointOf("panel");
        // While the list is held, new lines must not pull it along. The next line after the
        // release takes it to the end again.
        QTest::mousePress(screen.scene.window(), Qt::LeftButton, {}, onList);
        flooder.flood(5);
        visit.lines();
        QVERIFY(!screen.isAtEnd());
        QTest::mouseRelease(screen.scene.window(), Qt::LeftButton, {}, onList);
        flooder.say("마지막");
        visit.lines();
        screen.finger.await("마지막");
        QVERIFY(screen.isAtEnd());

        flooder.flood(150);
        // The last line wraps and is much higher than those before it, so an end reckoned from
        // their height would fall short.
        flooder.say(QString(90, u'끝'));
        visit.lines();
        QVERIFY(screen.isAtEnd());
    }

    void theLastLineRestsWholeWhateverItsRowShowedBefore()
    {
        ChatVisit visit;
        ChatScreen screen(visit);
        visit.enter();
        screen.scene.evaluate("panel.height = 400");
        for (int turn = 0; turn < 20; ++turn) {
            // It fits beside the short name, and wraps beside the long one.
            const QString text = QString(16, u'가') + QString::number(turn);
            // Short and long names take turns, so that a reused row has to change between one and
            // two lines. The turn's number makes each text unique, which lets the wait find the
            // new row and not an old one.
            visit.guest(turn % 3 == 0 ? "a" : "somebody.with.a.long.name").say(text);
            visit.lines();
            const QQuickItem *message = screen.finger.await(text);
            QCOMPARE(message->property("lineCount"), turn % 3 == 0 ? 1 : 2);
            const QQuickItem *row = message->parentItem();
            const QQuickItem *list = screen.finger.find("chatList");
            // The row's lower edge is measured in the list's own coordinates and may lie less than
            // one pixel below its end.
            QVERIFY(row->mapToItem(list, {0, row->height()}).y() < list->height() + 1);
        }
    }

    void aTappedViewerGetsHisMenu()
    {
        ChatVisit visit;
        ChatScreen screen(visit);
        visit.enter();
        screen.finger.tap("보리차(bori)");
        // The menu stands at the top edge of the tapped row. Three rows of 120 lie above it, so
        // that is 360.
        QCOMPARE(screen.menu.position().y(), 3 * 120);
        QCOMPARE(visit.chat.userListArr()->selectedId(), "bori");
        // The menu writes the id before the name, the list the name before the id, so this text
        // can only come from the menu.
        screen.finger.await("bori(보리차)");
        saveScreen(screen.scene.window(), "chat-viewer-menu");

        // Someone leaves while the menu is open, so the list changes under the selection; the kick
        // must still go to the chosen viewer.
        Participant(visit.room(), "star77").leave();
        visit.sync();
        screen.finger.tap("kickout");
        QVERIFY(!screen.menu.isOpen() && visit.chat.userListArr()->selectedId().isEmpty());
        // Another viewer's menu is opened before the question about the first is answered. The
        // answer must apply to the one it was asked about, and leave the new menu open.
        screen.finger.tap("라떼한잔(latte)");
        visit.app.answer("보리차 님을 강제퇴장 시키겠습니까?");
        QCOMPARE(visit.host.asked, {"bori: ban 방송에서 강퇴 당하셨습니다."});

        QVERIFY(screen.menu.isOpen());
        // The press alone, before its release, closes the menu.
        QTest::mousePress(screen.scene.window(), Qt::LeftButton, {},
                          screen.scene.pointOf("viewers", 0.9, 0.05));
        QVERIFY(!screen.menu.isOpen());
        QTest::mouseRelease(screen.scene.window(), Qt::LeftButton);
    }

    void theHeartStaysThreeSecondsFromTheLastPayment()
    {
        ChatVisit visit;
        visit.enter();
        for (const int beat : {1, 2}) {
            visit.guest("fan").pay(1);
            AWAIT_EQ(visit.chat.heartBeat(), beat);
            // The second payment comes 2.999 seconds after the first and starts the three seconds
            // again. At 5.998 seconds the count is still 2, and one millisecond later it is 0.
            visit.app.clock.advance(3s - 1ms);
        }
        QCOMPARE(visit.chat.heartBeat(), 2);
        visit.app.clock.advance(1ms);
        QCOMPARE(visit.chat.heartBeat(), 0);
    }

    void reportsTheSoftKeyboardOfItsOwnInput()
    {
        ChatVisit visit;
        QSignalSpy activations(&visit.chat, &ChattingComponent::softKeyActivate);
        QSignalSpy deactivations(&visit.chat, &ChattingComponent::softKeyDeactivate);
        // This keyboard opens while the chat's input has no focus, so it is not the chat's and
        // must not be reported.
        visit.app.device.showSoftKeyboard(900);
        visit.app.device.hideSoftKeyboard();
        visit.chat.setInputFocused(true);
        // Taking the focus asks for the keyboard once; nothing is reported until it has come up.
        QCOMPARE(visit.app.device.softKeyboardRequests, 1);
        QVERIFY(activations.isEmpty() && deactivations.isEmpty());

        visit.app.device.showSoftKeyboard(1100);
        // A keyboard that changes its height renews the stored height, but counts as the same
        // activation.
        visit.app.device.showSoftKeyboard(1000);
        QCOMPARE(visit.chat.softKeyboard_height(), 1000);
        visit.app.device.hideSoftKeyboard();
        // The keyboard has already gone here, so the loss of focus must not report a second
        // deactivation.
        visit.chat.setInputFocused(false);
        QVERIFY(activations.size() == 1 && deactivations.size() == 1);
    }

    void recommendsOnceADayAndNeverIntoAnotherRoom()
    {
        ChatVisit visit;
        Route &deal = visit.app.sandbox.route("dealLive");
        visit.enter();
        const Value firstGrant = URLManager::live_watch_data;
        visit.chat.recommendHandler();
        AWAIT(visit.lastLine().endsWith("님께서 추천 하셨습니다!"));
        QVERIFY(!URLManager::live_watch_data.isSameAs(firstGrant));
        visit.chat.recommendHandler();
        visit.app.answer("추천은 하루에 한번밖에 할수 없습니다.", "OK");

        // With the recommenders cleared the service would accept again, so what stops the late
        // line below is the change of room and not the daily limit.
        visit.app.sandbox.channel(visit.code).recommenders.clear();
        deal.hold();
        visit.chat.recommendHandler();
        AWAIT_EQ(deal.heldCount(), 1);
        visit.chat.detach();
        visit.tuneTo(Live::second);
        visit.enter();
        // Taken after the new room was entered, so that a later change of it shows that the held
        // answer has come in.
        const Value lastAnswer = URLManager::common_data;
        deal.release();
        AWAIT(!URLManager::common_data.isSameAs(lastAnswer));
        // The late answer must not put the old room's grant in the place of the new one, nor write
        // its line into the new chat.
        QCOMPARE(URLManager::live_watch_data["media"]["code"], Live::second);
        QCOMPARE(visit.lines().filter("추천"), {});
    }

    void bookmarksTheCaster()
    {
        ChatVisit visit;
        Route &bookmark = visit.app.sandbox.route("bookmark");
        visit.tuneTo(Live::listedUp);
        const qsizetype before = URLManager::bookmark_data.size();
        visit.chat.addMarkList();
        visit.app.answer("즐겨찾기에 추가 했습니다.", "OK");
        // The bookmark is made for the caster's account and not for the channel.
        QCOMPARE(bookmark.lastFields()["param[set][toUserIdx]"].toInt(), visit.caster().account().idx);
        QCOMPARE(URLManager::bookmark_data.size(), before + 1);

        bookmark.refuseNext("이미 있습니다.");
        visit.chat.addMarkList();
        visit.app.answer("이미 있습니다.", "OK");
        // An answer that cannot be read gets the general message, while a refusal is shown in the
        // service's own words.
        bookmark.answerNext({.body = "<html>"});
        visit.chat.addMarkList();
        visit.app.answer("서버가 응답하지 않습니다.");
    }

    void actsOnWhatItsPopUpsCloseWith()
    {
        ChatVisit visit;
        visit.enter();
        const Value deal = Value::record({{"coin", 12}, {"userIdx", 1}, {"idx", 2}});
        for (const bool commit : {false, true}) {
            // The pop-up is opened anew for both rounds. Closed without commit it must leave no
            // line, closed with commit exactly one for the 12 coins.
            visit.chat.heartPopupHandler();
            SharedObj::popupForHeart->close(commit, deal);
            QCOMPARE(visit.lines().filter("12개를 후원").size(), commit ? 1 : 0);
        }
    }

    /// The kick of a ban that the service agrees to goes into the chat that asked for it, even once its
    /// pop-up has gone, and into no other.
    void aBanByIdKicksWhenTheServiceAgrees()
    {
        ChatVisit visit;
        visit.enter();
        visit.caster().appoint("viewer");
        Route &bans = visit.app.sandbox.route("block");
        // Leaves a ban under way: the guest is seated, the id entered in the pop-up and the
        // request sent, but its answer is held. The cases below differ in what happens before the
        // release.
        const auto ban = [&](const QString &id) {
            visit.guest(id);
            visit.sync();
            bans.hold();
            visit.chat.kickout();
            SharedObj::popupForKick->setProperty("inputNum", id);
            QVERIFY(QMetaObject::invokeMethod(SharedObj::popupForKick, "kick"));
            AWAIT_EQ(bans.heldCount(), 1);
        };
        ban("bori");
        bans.release();
        AWAIT_EQ(visit.room().member("bori"), Value::record({{"action", "kickOut"}}));
        QVERIFY(!SharedObj::popupForKick);

        ban("duri");
        // Cancelling closes the pop-up but does not take back the request, so the kick still
        // follows.
        SharedObj::popupForKick->cancel();
        bans.release();
        AWAIT_EQ(visit.room().member("duri"), Value::record({{"action", "kickOut"}}));

        ban("nari");
        // The guest has left before the answer. The ban stands, but the kick must not write the
        // guest back into the room.
        visit.room().unseat("nari");
        bans.release();
        // What must not happen can be checked only after the answer has been handled, hence the
        // wait for open replies.
        AWAIT(isAllAnswered());
        QVERIFY(visit.app.sandbox.channel(Live::free).banned.contains("nari"));
        visit.sync();
        QVERIFY(!visit.room().memberIds().contains("nari"));

        ban("sori");
        visit.chat.detach();
        AWAIT_EQ(visit.closes, QList{CloseType::userOut});
        QVERIFY(!SharedObj::popupForKick);
        visit.tuneTo(Live::second);
        // The same guest also sits in the second room. The answer belongs to the first, so here
        // the guest's entry must still say "add".
        visit.guest("sori");
        visit.enter();
        bans.release();
        AWAIT(isAllAnswered());
        QVERIFY(visit.app.sandbox.channel(Live::free).banned.contains("sori"));
        visit.sync();
        QCOMPARE(visit.room().member("sori")["action"], "add");
    }
};

QTEST_MAIN(ChatPanelTest)
#include "ChatPanelTest.moc"
