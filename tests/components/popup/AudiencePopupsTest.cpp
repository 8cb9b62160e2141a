/*
 * Opens the heart, report and ban pop-ups as a viewer, then compares what the sandbox routes
 * received with what the close handler was given. Each test builds its own TestApp and enters the
 * channel before opening anything. Tests that tap use a windowed app and a Finger; the others put
 * a count on the pop-up through send(). Results gather in m_results, which init() empties, so
 * sizes and indexes count from the current test. Holding a route keeps a request in flight while
 * the test changes something, and AWAIT then waits for the effect of its release.
 */
#include "components/popup/HeartPopUpMobile.h"
#include "events/AppStage.h"
#include "support/app/Grants.h"
#include "utils/SharedObj.h"

#include <QSignalSpy>

using namespace sandbox;

class AudiencePopupsTest : public QObject
{
    Q_OBJECT

    QList<PopupResult> m_results;

    // Appends rather than overwrites, so a pop-up that reported its closing twice would fail the
    // size checks.
    SharedObj::CloseHandler keepResult()
    {
        return {this, [this](const PopupResult &result) { m_results.append(result); }};
    }

    static void enterAsViewer(TestApp &app)
    {
        // The balances expected later follow from this one: 1248 after a deal of 2, 1200 after a
        // gift of 50, 1240 after a deal of 10.
        app.sandbox.account("viewer").hearts = 1250;
        app.startAs("viewer");
        grantChannel(app, Live::free);
    }

    // Sets the property directly instead of typing, so the pop-up's own reading of the count is
    // tested with exactly this text.
    static void send(TestApp &app, const QString &count)
    {
        auto *const popup = app.popup<HeartPopUpMobile>();
        popup->setProperty("inputNum", count);
        popup->send();
    }

    static QString question(int count) { return QString("하트 %1개를 후원 하시겠습니까?").arg(count); }
    static void turn() { Stage::current().setAspectRatio(Stage::AspectRatio::Landscape); }

    /// The fields without those that every request has.
    static Value params(const Route &route)
    {
        const Value fields = route.lastFields();
        Value own = Value::record();
        for (const auto &[key, value] : fields.entries()) {
            // Keeps the name inside the last brackets: "param[coin]" gives "coin]" after mid() and
            // "coin" after chopped(1). Fields without the prefix are dropped.
            if (key.startsWith("param"))
                own.set(key.mid(key.lastIndexOf('[') + 1).chopped(1), value);
        }
        return own;
    }

private slots:
    void init() { m_results.clear(); }

    void aSponsorshipClosesWithItsDeal()
    {
        TestApp app(TestApp::Display::Window);
        enterAsViewer(app);
        Finger finger = app.finger();
        Route &deals = app.sandbox.route("dealLive");

        SharedObj::openMyAlertForHeart(Live::free, keepResult(), "default");
        // Centred on a 1080 by 1920 stage: 108 + 864 + 108 across and 672 + 576 + 672 down.
        QCOMPARE(SharedObj::popupForHeart->geometry(), QRectF(108, 672, 864, 576));
        finger.await("1,250개");
        app.screenshot("popup-heart");
        turn();
        SharedObj::resetMyAlertForHeart("wide");
        // The reset resizes the open pop-up for the turned stage, again centred: 480 + 960 + 480
        // across and 270 + 540 + 270 down.
        QCOMPARE(SharedObj::popupForHeart->geometry(), QRectF(480, 270, 960, 540));

        // The 9 must be gone once the field is tapped again, or the question would ask about 92
        // hearts. The 2.7 typed next is cut to 2, not rounded to 3.
        finger.fill("inputNum", "9");
        finger.tap("inputNum");
        finger.type("2.7");
        // A refusal shows the server's message and leaves the pop-up open with its count, which is
        // why the next tap asks about 2 hearts again.
        deals.refuseNext("잠시 후 다시 시도해 주세요.");
        finger.tap("보내기");
        app.answer(question(2));
        app.answer("잠시 후 다시 시도해 주세요.");
        app.screenshot("popup-heart-landscape");

        deals.hold();
        finger.tap("보내기");
        app.answer(question(2));
        AWAIT_EQ(deals.heldCount(), 1);
        // With a request still in flight this tap must do nothing: no second question and no
        // result.
        finger.tap("보내기");
        QVERIFY(m_results.isEmpty() && app.alert().isEmpty());
        deals.release();

        AWAIT_EQ(URLManager::login_data["coinHave"].toInt(), 1248);
        QCOMPARE(params(deals),
                 Value::record({{"action", "spon"}, {"mediaCode", Live::free}, {"coin", "2"}}));
        QVERIFY(m_results.size() == 1 && m_results[0].commit);
        // The request carries the count as the text "2", while the result holds the number 2. The
        // same record is stored as the channel's deal.
        QCOMPARE(m_results[0].data["coin"], Value(2));
        QCOMPARE(URLManager::live_watch_data["deal"], m_results[0].data);
    }

    void whatIsNoCountIsNeverSent()
    {
        TestApp app;
        enterAsViewer(app);
        SharedObj::openMyAlertForHeart(Live::free, keepResult(), "default");
        // Each of these counts as 0. 0.9 is cut down, 2147483648 is one past the largest int, and
        // 4294967297 would turn into 1 if it wrapped at 32 bits.
        for (const char *count : {"", "0", "0.9", "-3", "하트", "2147483648", "4294967297"}) {
            send(app, count);
            app.answer("하트 0개는 후원 하실 수 없습니다.", "OK");
        }
        // The largest int is still accepted. Cancelling the question sends nothing, so the route
        // count of 1 below belongs to the unreadable answer alone.
        send(app, "2147483647");
        app.answer(question(2147483647), "취소");

        // An unreadable answer frees the pop-up for another try.
        app.sandbox.route("dealLive").answerNext({.body = "<html>"});
        send(app, "1");
        app.answer(question(1));
        // Waits for the busy flag to drop, since this failure gives neither an alert nor a result
        // to wait for.
        AWAIT(!SharedObj::popupForHeart->property("call_on").toBool());
        QCOMPARE(app.sandbox.route("dealLive").count(), 1);
        QVERIFY(m_results.isEmpty() && app.alert().isEmpty());
    }

    void aGiftIsPaidOrLeadsToTheStore()
    {
        TestApp app;
        enterAsViewer(app);
        SharedObj::heartLocation = "broadcast";
        // Has to exist before the gift that exceeds the balance, because a spy records just the
        // signals emitted after its construction.
        const QSignalSpy orders(&AppStage::current(), &AppStage::orderHeartbroadcast);
        const QString casterIdx = QString::number(app.sandbox.account("caster").idx);

        SharedObj::openMyAlertForPresent(casterIdx, keepResult());
        send(app, "50");
        app.answer(question(50));
        AWAIT_EQ(URLManager::login_data["coinHave"].toInt(), 1200);
        QCOMPARE(params(app.sandbox.route("gift")),
                 Value::record({{"toUserIdx", casterIdx}, {"coin", "50"}}));
        // A paid gift commits without data, unlike a deal, which hands over its record.
        QVERIFY(m_results.size() == 1 && m_results[0].commit && m_results[0].data.isNull());

        SharedObj::openMyAlertForPresent(casterIdx, keepResult());
        // One more than the 1200 hearts left. Instead of an alert, the pop-up closes uncommitted
        // and the order signal fires once.
        send(app, "1201");
        app.answer(question(1201));
        AWAIT_EQ(orders.size(), 1);
        QVERIFY(m_results.size() == 2 && !m_results[1].commit && app.alert().isEmpty());
        QVERIFY(URLManager::live_watch_return.isNull());
    }

    // The rows name where the viewer is when the answer arrives: in no channel, between two, or
    // settled in the second.
    void aLateAnswerOnlyRefreshesTheBalance_data()
    {
        QTest::addColumn<QString>("room");
        for (const char *room : {"left", "switching", "switched"})
            QTest::newRow(room) << room;
    }

    void aLateAnswerOnlyRefreshesTheBalance()
    {
        QFETCH(QString, room);
        TestApp app;
        enterAsViewer(app);
        Route &deals = app.sandbox.route("dealLive");
        deals.hold();
        SharedObj::openMyAlertForHeart(Live::free, keepResult(), "default");
        send(app, "10");
        app.answer(question(10));
        AWAIT_EQ(deals.heldCount(), 1);

        // Closing the pop-up does not cancel the held request; its answer still arrives after
        // release().
        SharedObj::closePopup(SharedObj::popupForHeart);
        const ChannelRef first = URLManager::channel_now_data;
        grantChannel(app, Live::second);
        // "switching" pairs the first channel with the second one's grant, "left" clears both, and
        // "switched" needs no branch because grantChannel has already done the work.
        if (room == "switching") {
            URLManager::channel_now_data = first;
        } else if (room == "left") {
            URLManager::channel_now_data = nullptr;
            URLManager::live_watch_data = {};
        }
        // Taken just before the release, so the last comparison shows that the late deal was not
        // written into whatever grant is current.
        const Value grant = URLManager::live_watch_data;
        deals.release();
        AWAIT_EQ(URLManager::login_data["coinHave"].toInt(), 1240);
        QCOMPARE(URLManager::live_watch_data, grant);
    }

    void aReportClosesAtOnceAndShowsTheAnswer()
    {
        TestApp app(TestApp::Display::Window);
        enterAsViewer(app);
        Finger finger = app.finger();
        const Route &reports = app.sandbox.route("police");
        const QString target = QString::number(app.sandbox.account("caster").idx);

        SharedObj::openMyAlertForPolice(target, keepResult(), "default");
        app.screenshot("popup-report");
        finger.tap("신고하기");
        // The pop-up has closed uncommitted before any answer is read. The message that follows
        // comes from the server, which also received the empty subject.
        QVERIFY(m_results.size() == 1 && !m_results[0].commit);
        app.answer("신고 제목과 내용을 입력해 주세요.");
        QCOMPARE(params(reports)["subject"], Value(""));
        QCOMPARE(params(reports)["category"], Value("abuse"));

        turn();
        SharedObj::openMyAlertForPolice(target, keepResult(), "right");
        finger.tap("스팸");
        finger.fill("subject", "광고 도배");
        finger.fill("contents", "같은 광고를 계속 올립니다.");
        app.screenshot("popup-report-landscape");
        // Checks containment instead of an exact rectangle: the pop-up must stay within x 480 to
        // 1440 and y 75 to 1080.
        QVERIFY(QRectF(480, 75, 960, 1005).contains(SharedObj::popupForPolice->geometry()));
        finger.tap("신고하기");
        app.answer("신고가 접수 되었습니다.");
        QCOMPARE(params(reports), Value::record({{"action", "write"},
                                                 {"toUserIdx", target},
                                                 {"subject", "광고 도배"},
                                                 {"contents", "같은 광고를 계속 올립니다."},
                                                 {"category", "spam"}}));
    }

    void aBanClosesWithTheIdOfItsOwnRequest()
    {
        TestApp app(TestApp::Display::Window);
        enterAsViewer(app);
        Finger finger = app.finger();
        Route &bans = app.sandbox.route("block");
        const auto kick = [&](const QString &id) {
            finger.fill("inputNum", id);
            finger.tap("강퇴하기");
        };

        turn();
        // The typed id is looked up here and the request carries the idx, so "jun" is sent as "8".
        const Value viewers = Value::list(
            {Value::record({{"id", "mina"}, {"idx", 7}}), Value::record({{"id", "jun"}, {"idx", 8}})});
        QStringList banned;
        SharedObj::openMyAlertForKick("caster", viewers, {this, [&](const QString &id) { banned << id; }},
                                      keepResult());
        app.screenshot("popup-kick");
        // Ids are matched with case, so "Mina" does not find "mina".
        kick("Mina");
        app.answer("해당 아이디가 없습니다.", "OK");

        bans.refuseNext("권한이 없습니다.");
        kick("jun");
        // The refusal raises no alert and leaves the pop-up open, so the stored answer is the one
        // sign that it has arrived.
        AWAIT(URLManager::common_data["successYN"] == "N");
        QVERIFY(m_results.isEmpty() && banned.isEmpty() && app.alert().isEmpty());
        QCOMPARE(params(bans), Value::record({{"action", "write"},
                                              {"mediaCode", Live::free},
                                              {"type", "ban"},
                                              {"toUserIdx", "8"},
                                              {"expDay", "0"},
                                              {"message", "방송에서 강퇴 당하셨습니다."},
                                              {"memoAdmin", ""}}));

        bans.answerAllWith(Value::record({{"successYN", "Y"}}));
        bans.hold();
        kick("mina");
        // The first request must have reached the route before the second is typed, so that
        // releaseOne() answers the one for "mina".
        AWAIT_EQ(bans.heldCount(), 1);
        kick("jun");
        bans.releaseOne();
        AWAIT_EQ(m_results.size(), 1);
        // By now the field holds "jun". The result still says "mina", so the id has to be kept
        // with each request and not read from the field on answer.
        QCOMPARE(m_results[0].data, Value("mina"));
        // The second ban is agreed to after the pop-up has gone, and holds all the same.
        URLManager::common_data = Value::record();
        bans.release();
        AWAIT_EQ(banned, (QStringList{"mina", "jun"}));
        QCOMPARE(URLManager::common_data["successYN"], "Y");
        // The second ban reaches the ban handler but must not run the close handler again.
        QCOMPARE(m_results.size(), 1);
    }
};

QTEST_MAIN(AudiencePopupsTest)
#include "AudiencePopupsTest.moc"
