#include "services/APIService.h"
#include "services/AppService.h"
#include "support/app/TestApp.h"
#include "utils/GlobalFunctions.h"
#include "utils/GlobalVars.h"
#include "utils/Texts.h"
#include "utils/URLManager.h"

#include <QSignalSpy>

using sandbox::Answer;

class ShellTest : public QObject
{
    Q_OBJECT

    const QString m_exitQuestion = "프로그램을 종료하시겠습니까?";
    const QString m_badConnection = "서버와의 연결 상태가 좋지 않습니다.";
    const QString m_emergency = "서버 긴급 점검 중입니다.";

private slots:
    void theBackKeyPopsThenLeadsHomeThenAsks()
    {
        TestApp app;
        app.startAs("viewer");
        const QSignalSpy closepopup(&AppStage::current(), &AppStage::closepopup);
        app.selectTab(Tab::settings);
        app.push(PageId::ItemPage);

        app.pressBack();
        QCOMPARE(app.shell().setNavi().top().id, PageId::SettingPage);
        AWAIT(app.spinner().isEmpty());
        app.pressBack();
        QCOMPARE(app.tabs().selectedIndex(), Tab::live);
        QCOMPARE(closepopup.size(), 1);

        AWAIT(app.spinner().isEmpty());
        app.pressBack();
        QCOMPARE(app.alert(), m_exitQuestion);
        app.pressBack();
        QVERIFY(app.alert().isEmpty() && !app.device.hasExited);

        app.pressBack();
        app.answer(m_exitQuestion);
        QVERIFY(app.device.hasExited);
        AWAIT(app.sandbox.applicationServer().peers().isEmpty());
    }

    void theFavouritesTabWantsALogin()
    {
        TestApp app;
        app.start();
        app.selectTab(5);
        QCOMPARE(GlobalVars::vars.page_index, 0);

        app.selectTab(Tab::favor);
        app.answer(Texts::loginFirst, "로그인");
        QCOMPARE(app.tabs().selectedIndex(), Tab::live);
        QCOMPARE(app.shell().mainNavi().top().id, PageId::LoginPage);
        QCOMPARE(GlobalVars::vars.page_index, Tab::favor);
    }

    void theWatchGateGivesItsFirstReason()
    {
        TestApp app;
        app.store("auto3g4g", false);
        app.startAs("viewer");
        QVERIFY(app.shell().broadCastCall());

        app.device.changeNetwork({{"mobile", true}});
        app.device.changeNetwork({{"wifi", false}});
        const Value user = std::exchange(URLManager::login_data, nullptr);
        URLManager::vod_now_data = Value::record();
        QVERIFY(!app.shell().broadCastCall());
        app.answer(Texts::loginFirst, "취소");

        URLManager::login_data = user;
        QVERIFY(!app.shell().broadCastCall());
        app.answer("방송중에는 시청하실 수 없습니다.");

        URLManager::vod_now_data = nullptr;
        QVERIFY(!app.shell().broadCastCall());
        app.answer("3G 모드에서 시청이 차단되어 있습니다. 앱 설정을 확인해주시기 바랍니다.");
        QCOMPARE(app.tabs().selectedIndex(), Tab::settings);
    }

    void aTransportFaultIsExplainedByTheServerCheck_data()
    {
        QTest::addColumn<Answer>("check");
        QTest::addColumn<QStringList>("alertsFromFront");

        QTest::newRow("no connection")
            << Answer{.delivery = Answer::Delivery::None} << QStringList{"인터넷 연결이 원활하지 않습니다."};
        QTest::newRow("HTTP error") << Answer{.status = 503} << QStringList{m_badConnection};
        QTest::newRow("in service") << Answer{R"({"result":"0"})"} << QStringList{m_badConnection};
        QTest::newRow("not JSON") << Answer{"<html>"} << QStringList{m_badConnection};
        QTest::newRow("unknown code") << Answer{R"({"result":9})"} << QStringList{m_badConnection};
        QTest::newRow("maintenance") << Answer{R"({"result":1})"}
                                     << QStringList{"정기 점검중 입니다.", m_badConnection};
        QTest::newRow("another status")
            << Answer{R"({"result":"2"})", 203} << QStringList{"임시 점검중 입니다."};
    }

    void aTransportFaultIsExplainedByTheServerCheck()
    {
        QFETCH(Answer, check);
        QFETCH(QStringList, alertsFromFront);
        TestApp app;
        app.start();
        app.sandbox.route("info").dropNext();
        app.sandbox.route("check").answerAll(check);

        Value fault;
        APIService::send("info", GlobalFunctions::returnCommonParams(),
                         {this, [](const Value &) { QFAIL("There was no answer"); }},
                         {this, [&](const Value &record) { fault = record; }});
        for (const QString &alert : alertsFromFront)
            app.answer(alert);
        QCOMPARE(fault["result"], Value(3));
        QVERIFY(app.device.hasExited && !app.overlays().hasAlert());
    }

    void theApplicationServerEndsTheApplication()
    {
        TestApp app;
        sandbox::ApplicationServer &server = app.sandbox.applicationServer();
        app.startAs("viewer");
        AWAIT(server.isPresent("viewer"));
        server.logInElsewhere("viewer");
        app.answer("다른곳에서 로그인 하였습니다. 어플리케이션을 종료합니다.");
        QVERIFY(std::exchange(app.device.hasExited, false));

        // A close is a fault only after a change of network.
        app.start();
        server.cutAll();
        AWAIT(!AppService::getApp().isOpen());
        QCOMPARE(app.alert(), "");
        AppService::connect();
        AWAIT(AppService::getApp().isConnected());
        app.device.changeNetwork({{"mobile", true}});
        settle();
        server.cutAll();
        app.answer(m_emergency);
        QVERIFY(std::exchange(app.device.hasExited, false));

        server.refuseConnects(sandbox::RtmpServer::Refusal::HangUp);
        app.launch();
        app.answer(m_emergency);
        QVERIFY(app.device.hasExited);
    }

    void theDuplicateLoginGuardOutlivesAReconnect()
    {
        TestApp app;
        sandbox::ApplicationServer &server = app.sandbox.applicationServer();
        // The login is granted before the connection succeeds, which then announces the user once.
        server.stall();
        app.storeLogin("viewer");
        app.launch();
        AWAIT(URLManager::isLoggedIn());
        server.resume();
        AWAIT(server.isPresent("viewer") && !app.shell().isStartingUp());
        settle();
        QCOMPARE(server.calls("setLogin").size(), 1u);

        server.cutAll();
        AWAIT(!AppService::getApp().isOpen());
        QVERIFY(!server.isPresent("viewer"));
        // The live list finds the connection down when it is shown, and connects it again.
        app.selectTab(Tab::vod);
        app.selectTab(Tab::live);
        AWAIT(server.isPresent("viewer"));
        QCOMPARE(Value::list(server.calls("setLogin").back().arguments),
                 Value::list({"viewer", URLManager::sessionKey(), "pelora"}));
        server.logInElsewhere("viewer");
        app.answer("다른곳에서 로그인 하였습니다. 어플리케이션을 종료합니다.");
        QVERIFY(app.device.hasExited);
    }

    void onIOSItReadsOtherInterfacesAndCannotEndItself()
    {
        TestApp app;
        app.device.runtime = "IOS 17";
        app.device.interfaces = {{"en0", true}, {"mobile", true}};
        app.start();
        QCOMPARE(GlobalVars::currentNetwork, "wifi");
        app.device.changeNetwork({{"pdp_ip2", true}});
        QCOMPARE(GlobalVars::currentNetwork, "mobile");

        GlobalFunctions::appClose();
        QCOMPARE(app.spinner(), "앱을 종료한 후 다시 시작해 주십시요");
        QVERIFY(!app.device.hasExited);
    }

    void theWindowClosesEvenBehindTheSplash()
    {
        TestApp app(TestApp::Display::Window);
        app.sandbox.route("env").hold();
        app.launch();
        app.screenshot("splash");
        QVERIFY(app.shell().isSplashShown());
        app.device.closeWindow();
        QVERIFY(app.device.hasExited);
    }
};

QTEST_MAIN(ShellTest)
#include "ShellTest.moc"
