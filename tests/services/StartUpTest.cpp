#include "services/APIService.h"
#include "services/AppService.h"
#include "services/UpdateCheck.h"
#include "support/app/TestApp.h"
#include "utils/GlobalFunctions.h"
#include "utils/GlobalVars.h"
#include "utils/SharedObj.h"
#include "utils/Texts.h"
#include "utils/URLManager.h"
#include "views/SettingPage.h"

#include <QNetworkReply>
#include <QSignalSpy>

using sandbox::Answer;

class StartUpTest : public QObject
{
    Q_OBJECT

    static QByteArray lastBody(TestApp &app, const QString &label)
    {
        const auto &requests = app.sandbox.route(label).requests();
        return requests.empty() ? "none" : requests.back().body;
    }

private slots:
    void sendsEachRequestWithItsFields()
    {
        TestApp app;
        app.device.application = {"kr.test", "9.1"};
        app.device.immediatePushId = "to:ken+1";
        app.sandbox.account("viewer").password = "비 &+";
        app.storeLogin("viewer", "비 &+");
        app.start();

        // The guest's key of the version answer goes until the login brings one of its own.
        const QString guestKey = sandbox::sessionKeyOf(app.sandbox.route("login").requests().back());
        QVERIFY(guestKey != URLManager::sessionKey());
        const QByteArray guest = "sessKey=" + guestKey.toUtf8();
        const QByteArray key = "sessKey=" + URLManager::sessionKey().toUtf8();
        const QByteArray device = "device[type]=android&device[version]=9.1&device[token]=";
        const QByteArray token = "to%3Aken%2B1";
        const std::pair<QString, QByteArray> requests[] = {
            {"env", device + "&auid=kr.test"},
            {"eventRanking", ""},
            {"denied", guest + '&' + device},
            {"login", guest + '&' + device + token + "&param[id]=viewer&param[pw]=%EB%B9%84%20%26%2B"},
            {"link", key + '&' + device + token + "&auid=kr.test"},
            {"setAppToken", "none"},
        };
        for (const auto &request : requests)
            AWAIT_EQ(lastBody(app, request.first), request.second);

        AWAIT(app.sandbox.applicationServer().isPresent("viewer"));
        QCOMPARE(Value::list(app.sandbox.applicationServer().calls("setLogin").at(0).arguments),
                 Value::list({"viewer", URLManager::sessionKey(), "pelora"}));
        QVERIFY(GlobalVars::mainComp && app.device.isScreenKeptAwake && URLManager::bookmark_data.size() > 0);
        AWAIT(URLManager::ranking_data.isRecord() && URLManager::denied_data.isRecord());
        QCOMPARE(GlobalFunctions::msgFiltering(app.sandbox.world().deniedWords.first()).front(), 'o');
        QCOMPARE(LocalStore(app.device.dataDirectory(), "autoStart", app.device.keys).get("val"), Value("1"));
    }

    void aFailedVersionCheck_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("alert");
        QTest::addColumn<bool>("ends");

        const QString noInternet = "인터넷이 연결되어 있지 않습니다.";
        QTest::newRow("no answer") << Answer{.delivery = Answer::Delivery::None} << noInternet << true;
        QTest::newRow("HTTP error") << Answer{.status = 500} << "서버와의 연결 상태가 좋지 않습니다." << true;
        QTest::newRow("not JSON") << Answer{"<html>"} << Texts::noAnswer << false;
        QTest::newRow("no verdict") << Answer{"{}"} << noInternet << true;
        QTest::newRow("refused") << Answer{R"({"successYN":"N","message":"점검"})"} << "점검" << true;
    }

    void aFailedVersionCheck()
    {
        QFETCH(Answer, answer);
        QFETCH(QString, alert);
        TestApp app;
        app.sandbox.route("env").answerAll(answer);
        // Only the service's own refusal is an environment's answer.
        if (qstrcmp(QTest::currentDataTag(), "refused") != 0)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^No environment from "
                                                    + QRegularExpression::escape(app.sandbox.envUrl())));
        app.launch();

        app.answer(alert);
        QTEST(app.device.hasExited, "ends");
        QVERIFY(URLManager::version_data.isNull() && !app.shell().isSplashShown());
        QCOMPARE(app.spinner(), "");
        QCOMPARE(app.sandbox.history(), {"env"});
    }

    void aNewerVersionEndsTheApplication()
    {
        const QString question = "프로그램 업데이트가 있습니다. \n업데이트 후 사용 가능합니다.";
        TestApp app;
        app.device.application.versionNumber = "1.9";
        app.sandbox.environment().set("version", "1.9.0");
        app.start();

        app.sandbox.environment().set("version", "1.10.0");
        app.launch();
        app.answer(question, "취소");
        QCOMPARE(UpdateCheck::lastVersion, "1.10.0");
        app.answer("업데이트후 사용 가능합니다.");
        QVERIFY(std::exchange(app.device.hasExited, false) && app.device.openedUrls.isEmpty());

        app.sandbox.environment().set("linkUpdate", "market://details?id=kr.pelora");
        app.launch();
        app.answer(question, "업데이트");
        QVERIFY(app.device.hasExited);
        QCOMPARE(app.device.openedUrls, {QUrl("market://details?id=kr.pelora")});
    }

    void aRefusedAutomaticLoginGoesOnAsAGuest()
    {
        TestApp app;
        app.storeLogin("viewer");
        app.sandbox.route("login").refuseNext("비밀번호가 틀렸습니다.");
        app.launch();
        const QSignalSpy completions(&app.shell(), &Shell::autoLoginComp);

        app.answer("비밀번호가 틀렸습니다.");
        AWAIT(GlobalVars::mainComp && app.spinner().isEmpty());
        QVERIFY(!URLManager::isLoggedIn() && completions.isEmpty());
        QCOMPARE(SharedObj::getLoginInfo().get("autoLogin"), Value(true));
    }

    void anUnansweredAutomaticLoginEndsTheApplication()
    {
        TestApp app;
        app.storeLogin("viewer");
        app.sandbox.route("login").answerNext({.body = ""});
        app.launch();
        app.answer(Texts::noAnswer);
        QVERIFY(app.device.hasExited);
        QCOMPARE(app.sandbox.route("link").count(), 0);
    }

    void anAutomaticLoginWithoutAPasswordIsSwitchedOff()
    {
        TestApp app;
        app.store("autoLogin", true);
        app.launch();
        const QSignalSpy completions(&app.shell(), &Shell::autoLoginComp);
        AWAIT(GlobalVars::mainComp);
        QCOMPARE(completions.size(), 1);
        QCOMPARE(SharedObj::getLoginInfo().get("autoLogin"), Value(false));
        QCOMPARE(app.sandbox.route("login").count(), 0);
    }

    void aLateTokenGoesWithALoginDuringStartUpAndByItselfAfterwards()
    {
        TestApp app;
        app.storeLogin("viewer");
        sandbox::Route &login = app.sandbox.route("login");
        sandbox::Route &setAppToken = app.sandbox.route("setAppToken");
        app.sandbox.route("link").hold();
        app.launch();
        AWAIT(URLManager::isLoggedIn());

        app.device.deliverPushId("early");
        AWAIT_EQ(login.lastFields()["device[token]"], Value("early"));
        AWAIT_EQ(app.sandbox.route("link").heldCount(), 2);
        app.sandbox.route("link").release();
        AWAIT(GlobalVars::mainComp);

        setAppToken.refuseNext("등록 실패");
        app.device.deliverPushId("late");
        app.answer("등록 실패");
        QCOMPARE(setAppToken.lastFields()["device[token]"], Value("late"));

        setAppToken.answerNext({.body = ""});
        app.shell().unregistGCM();
        app.answer(Texts::noAnswer);
        QCOMPARE(setAppToken.lastFields()["device[token]"], Value(""));
        QCOMPARE(GlobalVars::DEVICE_TOKEN, "late");
    }

    void withPushSwitchedOffItUnregisters()
    {
        TestApp app;
        app.store("autoPush", false);
        app.startAs("viewer");
        QVERIFY(URLManager::isLoggedIn() && app.device.pushRegistrations.isEmpty());
        QCOMPARE(app.device.pushUnregistrations, 1);
        QCOMPARE(app.sandbox.route("setAppToken").count(), 0);
    }

    void asksBeforeUsingForbiddenMobileData()
    {
        const QString question = "Wi-Fi가 연결되지 않았습니다. 3G/4G 네트워크로 이용하시겠습니까? "
                                 "3G로 연결되는 경우 데이터 요금이 부과될 수 있습니다.";
        TestApp app;
        app.device.interfaces = {{"WIFI", true}, {"Mobile", true}};
        app.store("auto3g4g", false);
        app.start();
        app.answer(question, "확인");
        QVERIFY(!app.device.hasExited);

        app.start();
        app.answer(question, "취소");
        QVERIFY(app.device.hasExited);
    }

    void aLaunchAddressBringsItsLogin()
    {
        TestApp app;
        const QString firstKey = app.sandbox.logIn("viewer");
        app.sandbox.route("eventRanking").hold();
        app.device.launch({"pelora://open?from=web&sessKey=" + firstKey + "=tail"});
        app.start();
        AWAIT_EQ(URLManager::login_data["id"], Value("viewer"));
        AWAIT_EQ(app.sandbox.route("eventRanking").heldCount(), 1);
        app.sandbox.route("eventRanking").release();
        AWAIT(URLManager::ranking_data.isRecord());
        QCOMPARE(URLManager::sessionKey(), firstKey);

        const QString key = app.sandbox.logIn("caster");
        app.device.launch({"sessKey=" + key});
        AWAIT_EQ(URLManager::login_data["id"], Value("caster"));
        QCOMPARE(URLManager::link_data["storeCoin"].toText().section('?', 1),
                 "sessKey=" + key + "&device[type]=android&device[version]=" + GlobalVars::DEVICE_VERSION);
    }

    void theLastOfTwoLaunchAddressesLogsInWhicheverIsAnsweredFirst()
    {
        TestApp app;
        app.start();
        sandbox::Route &info = app.sandbox.route("info");
        info.hold();
        app.device.launch({"pelora://open?sessKey=" + app.sandbox.logIn("caster")});
        const QString key = app.sandbox.logIn("viewer");
        app.device.launch({"pelora://open?sessKey=" + key});
        AWAIT_EQ(info.heldCount(), 2);
        info.releaseOne(1);
        AWAIT_EQ(URLManager::login_data["id"], Value("viewer"));
        info.release();
        AWAIT(APIService::http().findChildren<QNetworkReply *>().isEmpty());
        QCOMPARE(URLManager::login_data["id"], Value("viewer"));
        QCOMPARE(URLManager::sessionKey(), key);
    }

    void aLaunchAddressAnsweredAfterTheAutomaticLoginEndsThatLogin()
    {
        TestApp app;
        app.storeLogin("viewer");
        sandbox::Route &info = app.sandbox.route("info");
        info.hold();
        const QString key = app.sandbox.logIn("caster");
        app.device.launch({"pelora://open?sessKey=" + key});
        app.start();
        QCOMPARE(URLManager::login_data["id"], Value("viewer"));
        AWAIT(app.sandbox.applicationServer().isPresent("viewer"));

        info.release();
        AWAIT_EQ(URLManager::login_data["id"], Value("caster"));
        QCOMPARE(URLManager::sessionKey(), key);
        AWAIT(app.sandbox.world().sessionKeysOf("viewer").isEmpty());
        AWAIT(!app.sandbox.applicationServer().isPresent("viewer"));
        QVERIFY(SharedObj::getLoginInfo().get("autoLogin").isTruthy());
    }

    void aLaunchKeyThatTheServiceRefusesEndsNoSession()
    {
        TestApp app;
        app.startAs("viewer");
        const QString key = URLManager::sessionKey();
        app.device.launch({"pelora://open?sessKey=stale"});
        app.answer("로그인 후 이용해 주세요.");
        QCOMPARE(URLManager::sessionKey(), key);
        QCOMPARE(URLManager::login_data["id"], Value("viewer"));
        QVERIFY(URLManager::link_data["storeCoin"].toText().contains(key));
        app.sandbox.account("viewer").nick = "새 별명";
        GlobalFunctions::requestUserInfoAPI();
        AWAIT_EQ(URLManager::login_data["nick"], Value("새 별명"));
    }

    void aLaunchKeyThatComesDuringALogoutLogsIn()
    {
        TestApp app;
        app.startAs("viewer");
        sandbox::Route &logout = app.sandbox.route("logout");
        logout.hold();
        // The service hands a guest's key with the logout's answer, which comes last.
        logout.answerNextWith(Value::record({{"successYN", "Y"}, {"sessKey", "guest"}}));
        app.selectTab(Tab::settings);
        app.page<SettingPage>()->header()->logoutClick();
        app.answer("로그아웃을 하시겠습니까?");
        AWAIT_EQ(logout.heldCount(), 1);
        const QString key = app.sandbox.logIn("caster");
        app.device.launch({"pelora://open?sessKey=" + key});
        AWAIT_EQ(URLManager::login_data["id"], Value("caster"));
        const Value envelope = URLManager::common_data;
        logout.release();
        AWAIT(!URLManager::common_data.isSameAs(envelope));
        QCOMPARE(URLManager::sessionKey(), key);
        QVERIFY(URLManager::link_data["storeCoin"].toText().contains(key));
    }

    void readsTheSdkLevel_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("isOld");
        QTest::newRow("18") << QByteArray("ro.build.version.sdk=18") << true;
        QTest::newRow("19") << QByteArray("ro.build.version.sdk=19") << false;
        QTest::newRow("no level") << QByteArray("net.bt.name=Phone") << true;
        QTest::newRow("no file") << QByteArray() << false;
    }

    void readsTheSdkLevel()
    {
        QFETCH(QByteArray, file);
        TestApp app;
        app.device.files.clear();
        if (!file.isNull())
            app.device.files.insert("/system/build.prop", file);
        app.launch();
        QTEST(SharedObj::isVer, "isOld");
    }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
