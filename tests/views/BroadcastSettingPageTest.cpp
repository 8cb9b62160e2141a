#include "views/BroadcastSettingPage.h"
#include "configure/Config.h"
#include "support/app/TestApp.h"
#include "utils/GlobalVars.h"
#include "utils/SharedObj.h"
#include "utils/Texts.h"

namespace {

const QString loginQuestion = "로그인후 방송이 가능합니다. 로그인하시겠습니까?";
const QString oneToOneNotice = "1:1방송을 일시 중단합니다.\r더 나은 서비스로 돌아오겠습니다.";

enum TypeIndex { Free, Charged, Fan, Direct };

BroadcastSettingPage *openSetUp(TestApp &app, const Value &stored, const QString &id = "caster")
{
    app.sandbox.account(id).setUp = stored;
    app.startAs(id);
    app.selectTab(Tab::cast);
    expect([&] { return app.sandbox.route("repository").count() == 1 && app.spinner().isEmpty(); },
           "the set-up is read");
    return app.page<BroadcastSettingPage>();
}

/// The record with which the start has pushed the room, which is taken off again before it is made.
ChannelInfo start(TestApp &app)
{
    app.page<BroadcastSettingPage>()->broadCastStart();
    PageStack &stack = app.shell().castNavi();
    if (stack.top().id != PageId::BroadcastingViewPage)
        return {};
    const auto channel = std::any_cast<ChannelRef>(stack.top().data);
    stack.popView();
    return *channel;
}

} // namespace

class BroadcastSettingPageTest : public QObject
{
    Q_OBJECT

private slots:
    void startStoresTheSetUpAndHandsOverTheRecord()
    {
        TestApp app;
        app.store("quality", "L");
        const Value stored = Value::record({{"title", "저녁 & 노래"},
                                            {"typeSave", "live"},
                                            {"typeCast", "charged"},
                                            {"category", "game"},
                                            {"adultYN", "Y"},
                                            {"onAirCoin", 20},
                                            {"fanLevel", 2},
                                            {"watchLimit", 700},
                                            {"chatKeepLimit", 35}});
        BroadcastSettingPage *page = openSetUp(app, stored);
        sandbox::Route &route = app.sandbox.route("repository");
        QCOMPARE(route.lastFields(), Value::record({{"param[action]", "read"}}));
        QCOMPARE(GlobalVars::chatKeepLimit, 35);
        QCOMPARE(page->form()->bUserMax()->maximum(), 700);

        page->form()->setProperty("bPwdValue", "0123");
        const ChannelInfo expected{
            .listType = "live",
            .saveType = "live",
            .channelType = "charged",
            .isLive = "Y",
            .title = "저녁 & 노래",
            .greeting = "방송지기 님의 방송입니다.",
            .category = "game",
            .isAdult = "Y",
            .isPwd = "Y",
            .password = "0123",
            .fanChannelLevel = 2,
            .needCoin = 20,
            .bannerUp = {},
            .listUp = app.sandbox.account("caster").hasListUp ? "Y" : "N",
            .userMax = 700,
            .channelBuy = "N",
            .casterIdx = QString::number(app.sandbox.account("caster").idx),
            .casterId = "caster",
            .casterNickName = "방송지기",
            .clientDevice = "android",
            .partnerCode = "pelora",
            .partnerSite = Config::PARTNER_SITE,
            .casterChatServer = app.sandbox.addresses().chat,
            .base64YN = {},
        };
        QCOMPARE(start(app).toValue(), expected.toValue());
        QCOMPARE(GlobalVars::vars.quality, "L");
        AWAIT_EQ(route.count(), 2);
        QCOMPARE(route.lastFields(), Value::record({{"param[action]", "write"},
                                                    {"param[set][title]", "저녁 & 노래"},
                                                    {"param[set][category]", "game"},
                                                    {"param[set][typeCast]", "charged"},
                                                    {"param[set][typeSave]", "live"},
                                                    {"param[set][onAirCoin]", "20"},
                                                    {"param[set][fanLevel]", "2"},
                                                    {"param[set][adultYN]", "Y"},
                                                    {"param[set][watchLimit]", "700"}}));
    }

    void eachTypeSetsItsOwnFieldsAndLeavesTheRest()
    {
        TestApp app;
        BroadcastForm *form =
            openSetUp(app, Value::record({{"title", "제목"}, {"typeCast", "fan"}, {"onAirCoin", 20}}))
                ->form();
        ChannelInfo channel = start(app);
        QCOMPARE(channel.fanChannelLevel, 1);
        QCOMPARE(channel.fanChannelLabel, "브론즈");
        QCOMPARE(channel.isPwd, "N");
        QCOMPARE(Value(channel.password), "");
        QCOMPARE(GlobalVars::vars.quality, "M");

        form->castTypeChange(Charged);
        QCOMPARE(start(app).needCoin, 1);

        form->castTypeChange(Direct);
        form->bMultiPaid()->select(2);
        QCOMPARE(start(app).channelType, "");
        app.answer(oneToOneNotice);

        form->castTypeChange(Free);
        channel = start(app);
        QCOMPARE(channel.needCoin, 7);
        QCOMPARE(channel.userMax, 300);
        AWAIT_EQ(app.sandbox.route("repository").count(), 4);
    }

    void startChecksRunInOrder()
    {
        TestApp app;
        app.device.capture.setCameraCount(0);
        BroadcastSettingPage *page = openSetUp(app, Value::record({{"category", ""}, {"watchLimit", 0}}));
        BroadcastForm *form = page->form();
        form->setProperty("bPwdValue", "123");

        const std::pair<QString, std::function<void()>> refusalsAndRemedies[] = {
            {"방송 제목을 적어주세요.", [&] { form->setProperty("bTitle", "제목"); }},
            {"시청 인원을 넣어주세요.", [&] { form->bUserMax()->setValue(1); }},
            {"비밀 번호는 4자리 숫자입니다.", [&] { form->setProperty("bPwdValue", "1234"); }},
            {"방송분류를 선택 하셔야 합니다.", [&] { form->bCategory()->select(1); }},
            {"사용할수 있는 카메라가 없습니다.", [&] { app.device.capture.setCameraCount(1); }},
        };
        for (const auto &[refusal, remedy] : refusalsAndRemedies) {
            page->broadCastStart();
            app.answer(refusal);
            remedy();
        }
        QCOMPARE(app.sandbox.route("repository").count(), 1);
        QCOMPARE(start(app).category, "eat");
    }

    void guestIsAskedToLogInAndNewcomerToProveHisAge()
    {
        TestApp app;
        app.start();
        app.selectTab(Tab::cast);
        app.answer(loginQuestion, "취소");
        app.page<BroadcastSettingPage>()->broadCastStart();
        app.answer(loginQuestion);
        QCOMPARE(app.shell().castNavi().top().id, PageId::LoginPage);
        app.pressBack();
        QCOMPARE(app.alert(), loginQuestion);
        QCOMPARE(app.sandbox.route("repository").count(), 0);

        openSetUp(app, Value::record(), "newcomer")->broadCastStart();
        app.answer("성인 인증 후 방송이 가능합니다.");
        QCOMPARE(app.shell().castNavi().top().id, PageId::AdultAuthPage);
    }

    void noOutcomeOfTheReadLeavesTheSpinnerUp_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("alert");
        QTest::newRow("no answer") << QByteArray("<html>") << 200 << Texts::noAnswer;
        QTest::newRow("refused") << QByteArray(R"({"successYN":"N","message":"no"})") << 200 << "no";
        QTest::newRow("no data") << QByteArray(R"({"successYN":"Y"})") << 200 << "";
        QTest::newRow("odd data") << QByteArray(
            R"({"successYN":"Y","data":{"typeCast":7,"fanLevel":-2147483648,
            "watchLimit":null,"onAirCoin":[],"chatKeepLimit":0}})")
                                  << 200 << "";
        QTest::newRow("fault") << QByteArray() << 500 << "서버와의 연결 상태가 좋지 않습니다.";
    }

    void noOutcomeOfTheReadLeavesTheSpinnerUp()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, alert);
        TestApp app;
        app.sandbox.route("repository").answerNext({body, status});
        BroadcastForm *form = openSetUp(app, Value::record())->form();
        AWAIT_EQ(app.alert(), alert);
        QCOMPARE(form->channelType(), "free");
        QCOMPARE(form->bUserMax()->text(), "300");
        QCOMPARE(GlobalVars::chatKeepLimit, 20);
    }

    void leavingTheTabEndsTheWaitAndClosesTheList()
    {
        TestApp app;
        app.startAs("caster");
        app.sandbox.route("repository").hold();
        app.selectTab(Tab::cast);
        QCOMPARE(app.spinner(), "화면 설정 중입니다.");
        app.selectTab(Tab::settings);
        QCOMPARE(app.spinner(), "");

        app.sandbox.route("repository").release();
        app.selectTab(Tab::cast);
        AWAIT(app.spinner().isEmpty());
        app.page<BroadcastSettingPage>()->form()->bCategory()->setListClick();
        app.pressBack();
        QCOMPARE(app.tabs().selectedIndex(), Tab::live);
        QVERIFY(!app.popup<Popup>() && !SharedObj::popupForList);
    }

    void formFollowsTheFinger()
    {
        TestApp app(TestApp::Display::Window);
        ViewerLimit *limit = openSetUp(app, Value::record({{"watchCommonLimit", 400}}))->form()->bUserMax();
        Finger finger = app.finger();
        const auto limitText = [&] { return finger.find("userMax_ti")->property("text").toString(); };
        app.screenshot("set-up-empty");

        finger.fill("userMax_ti", "4019");
        QCOMPARE(limitText(), "400");
        finger.fill("userMax_ti", "");
        QCOMPARE(limit->value(), 0);
        finger.tap("bUserMax");
        QVERIFY(qAbs(limit->value() - 200) < 5);
        QCOMPARE(limitText(), QString::number(limit->value()));

        finger.tap("bAdult");
        finger.fill("bTitle", "퇴근길 라이브");
        finger.tap("bCategory");
        QVERIFY(!finger.sees("bTitle") && !app.window().activeFocusItem()->inherits("QQuickTextInput"));
        app.screenshot("set-up-category");
        finger.tap("토크");
        finger.tap("1:1");
        finger.await("bMultiPaid");
        finger.tap("btnStart");
        app.screenshot("set-up-one-to-one");
        app.answer(oneToOneNotice);

        finger.tap("유료");
        finger.tap("bPaid");
        finger.tap("하트 10개");
        finger.await("bPaid");
        app.screenshot("set-up-charged");
        finger.tap("팬클럽");
        QVERIFY(!finger.sees("bPaid"));
        finger.tap("bFan");
        finger.tap("골드");
        finger.fill("bPwdValue", "12a345");
        finger.tap("고화질");
        app.screenshot("set-up-fan");

        const ChannelInfo channel = start(app);
        QCOMPARE(QStringList({channel.title, channel.category, channel.isAdult, channel.password}),
                 QStringList({"퇴근길 라이브", "etc", "Y", "1234"}));
        QCOMPARE(channel.fanChannelLevel, 3);
        QCOMPARE(GlobalVars::vars.quality, "H");
    }
};

QTEST_MAIN(BroadcastSettingPageTest)
#include "BroadcastSettingPageTest.moc"
