#include "services/APIService.h"
#include "support/app/TestApp.h"
#include "utils/GlobalFunctions.h"
#include "utils/GlobalVars.h"
#include "utils/SharedObj.h"
#include "utils/Texts.h"
#include "utils/URLManager.h"
#include "views/AdultAuthPage.h"
#include "views/LiveListPage.h"
#include "views/LoginPage.h"
#include "views/MainNaviPage.h"
#include "views/SettingPage.h"

#include <QNetworkReply>

namespace {

const QString logoutQuestion = "로그아웃을 하시겠습니까?";

Value stored(const QString &key)
{
    return SharedObj::getLoginInfo().get(key);
}

Value commonFieldsWith(std::initializer_list<Value::Entry> fields)
{
    return GlobalFunctions::returnCommonParams().with(fields);
}

LoginComponent *loginForm(TestApp &app)
{
    return app.page<LoginPage>()->bundle_contents();
}

void submitLogin(TestApp &app, const QString &id = "viewer", const QString &password = "sandbox")
{
    loginForm(app)->setProperty("userId", id);
    loginForm(app)->setProperty("userPw", password);
    emit loginForm(app)->loginClick();
}

AdultAuthPage *openFilledPhoneCheck(TestApp &app)
{
    app.startAs("newcomer");
    app.push(PageId::AdultAuthPage);
    auto *page = app.page<AdultAuthPage>();
    page->setProperty("bName", "홍길동");
    page->setProperty("birthday", "19900101");
    page->setProperty("bNum", "01012345678");
    page->setProperty("bConfirm", sandbox::phoneCode);
    return page;
}

SettingPage *openSettings(TestApp &app)
{
    app.selectTab(Tab::settings);
    return app.page<SettingPage>();
}

} // namespace

class AccountPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void loginAnnouncesTheUserAndRenewsTheLinks()
    {
        TestApp app;
        app.start();
        app.push(PageId::LoginPage);
        QCOMPARE(stored("saveId"), true);
        QCOMPARE(stored("autoLogin"), true);

        const Value loginFields = commonFieldsWith({{"param[id]", "viewer"}, {"param[pw]", "sandbox"}});
        submitLogin(app);
        QCOMPARE(app.spinner(), Texts::loggingIn);
        AWAIT_EQ(app.sandbox.route("link").count(), 2);
        QCOMPARE(app.sandbox.route("login").lastFields(), loginFields);
        // The login has started a session of its own, whose key the links now carry.
        QVERIFY(URLManager::sessionKey() != loginFields["sessKey"].toText());
        AWAIT(URLManager::link_data["userInfo"].toText().contains(URLManager::sessionKey()));
        QCOMPARE(app.sandbox.route("env").count(), 2);
        QVERIFY(URLManager::bookmark_data.size() > 0);
        AWAIT_EQ(app.sandbox.applicationServer().calls("setLogin").size(), 1u);
        QCOMPARE(Value::list(app.sandbox.applicationServer().calls("setLogin").back().arguments),
                 Value::list({"viewer", URLManager::sessionKey(), "pelora"}));
    }

    void failedLoginsLeaveTheFormAsTyped()
    {
        TestApp app;
        app.start();
        app.push(PageId::LoginPage);
        sandbox::Route &login = app.sandbox.route("login");

        submitLogin(app, "", "");
        app.answer("아이디를 입력해야 합니다.");
        submitLogin(app, "viewer", "");
        app.answer("비밀번호를 입력해야 합니다.");
        submitLogin(app, "  ", "wrong");
        app.answer("아이디 또는 비밀번호가 일치하지 않습니다.");
        QCOMPARE(login.count(), 1);
        QCOMPARE(login.lastFields()["param[id]"], "  ");
        QCOMPARE(loginForm(app)->contents().loginPw, "wrong");

        login.answerNext({.body = "<html>"});
        submitLogin(app);
        AWAIT(app.spinner().isEmpty());
        QCOMPARE(app.alert(), "");

        login.dropNext();
        submitLogin(app);
        AWAIT_EQ(app.alert(), "서버와의 연결 상태가 좋지 않습니다.");
        QCOMPARE(app.spinner(), "");
        QVERIFY(!URLManager::isLoggedIn() && stored("id").isNull() && stored("pw").isNull());
    }

    void remembersTheLoginAsChosen_data()
    {
        QTest::addColumn<bool>("autoLogin");
        QTest::addColumn<bool>("saveId");
        QTest::addColumn<bool>("hasKeyStore");
        QTest::addColumn<QString>("nextUser");
        QTest::addColumn<QString>("nextForm");
        QTest::newRow("both") << true << true << true << "viewer"
                              << "viewer";
        QTest::newRow("id") << false << true << true << ""
                            << "viewer";
        QTest::newRow("neither") << false << false << true << ""
                                 << "";
        QTest::newRow("automatic") << true << false << true << "viewer"
                                   << "";
        QTest::newRow("no key store") << true << true << false << ""
                                      << "viewer";
    }

    void remembersTheLoginAsChosen()
    {
        QFETCH(bool, autoLogin);
        QFETCH(bool, saveId);
        QFETCH(bool, hasKeyStore);
        TestApp app;
        app.storeLogin("caster");
        app.device.keys.isAvailable = hasKeyStore;
        app.store("autoLogin", false);
        app.start();
        app.push(PageId::LoginPage);
        loginForm(app)->setProperty("formAutoLogin", autoLogin);
        loginForm(app)->setProperty("formSaveId", saveId);
        if (!hasKeyStore)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The password is not kept"));
        submitLogin(app);
        AWAIT_EQ(app.sandbox.route("link").count(), 2);
        QCOMPARE(stored("id").isNull(), !autoLogin && !saveId);
        QCOMPARE(stored("pw").isNull(), !autoLogin || !hasKeyStore);

        app.start();
        QTEST(URLManager::login_data["id"].toText(), "nextUser");
        app.push(PageId::LoginPage);
        QTEST(loginForm(app)->contents().loginId, "nextForm");
        QCOMPARE(loginForm(app)->contents().loginPw, "");
    }

    void loginShowsWhatTheUserCameFor_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("isFromItems");
        QTest::addColumn<int>("shown");
        QTest::addColumn<qsizetype>("depthLeft");
        QTest::newRow("favourites") << int(Tab::favor) << false << int(Tab::favor) << qsizetype(1);
        QTest::newRow("broadcasting") << int(Tab::cast) << false << int(Tab::cast) << qsizetype(1);
        QTest::newRow("settings") << int(Tab::settings) << false << int(Tab::settings) << qsizetype(1);
        QTest::newRow("items") << int(Tab::settings) << true << int(Tab::settings) << qsizetype(2);
    }

    void loginShowsWhatTheUserCameFor()
    {
        QFETCH(int, asked);
        QFETCH(bool, isFromItems);
        TestApp app;
        app.start();
        app.selectTab(asked);
        if (isFromItems)
            app.push(PageId::ItemPage);
        if (app.overlays().hasAlert())
            app.overlays().answerAlert(0);
        else
            app.page<SettingPage>()->header()->moveLoginView();
        AWAIT(app.page<LoginPage>());
        const PageStack &stack = app.tabs().selectedStack();

        submitLogin(app);
        AWAIT(URLManager::isLoggedIn());
        QTEST(app.tabs().selectedIndex(), "shown");
        QTEST(stack.depth(), "depthLeft");
    }

    void loginAnsweredAfterItsPageHasGoneLogsNobodyIn()
    {
        TestApp app;
        app.start();
        app.push(PageId::LoginPage);
        app.sandbox.route("login").hold();
        submitLogin(app);
        app.selectTab(Tab::settings);
        QCOMPARE(app.spinner(), "");
        app.sandbox.route("login").release();

        AWAIT_EQ(app.sandbox.route("login").heldCount(), 0);
        AWAIT(app.sandbox.world().sessionKeysOf("viewer").isEmpty());
        settle();
        QVERIFY(!URLManager::isLoggedIn());
        QCOMPARE(app.sandbox.route("link").count(), 1);
        QVERIFY(stored("id").isNull());
        QCOMPARE(app.tabs().selectedIndex(), Tab::settings);
    }

    void aGuestsLateAnswerLeavesTheLoginItsKey_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("isAutomatic");
        QTest::newRow("denied words, automatic login") << "denied" << true;
        QTest::newRow("links, login by hand") << "link" << false;
    }

    void aGuestsLateAnswerLeavesTheLoginItsKey()
    {
        QFETCH(QString, label);
        QFETCH(bool, isAutomatic);
        TestApp app;
        sandbox::Route &late = app.sandbox.route(label);
        late.hold();
        if (isAutomatic) {
            app.storeLogin("viewer");
            app.start();
        } else {
            app.launch();
            AWAIT_EQ(late.heldCount(), 1);
            app.push(PageId::LoginPage);
            submitLogin(app);
            // The login asks for links of its own, which come first.
            AWAIT_EQ(late.heldCount(), 2);
            late.releaseOne(1);
        }
        AWAIT(URLManager::isLoggedIn() && URLManager::link_data.isRecord());
        const QString key = URLManager::sessionKey();
        QCOMPARE(app.sandbox.world().sessionKeysOf("viewer"), QStringList{key});
        const Value linksBefore = URLManager::link_data;

        late.release();
        AWAIT(label == "denied" ? URLManager::denied_data.isRecord()
                                : !URLManager::link_data.isSameAs(linksBefore));
        QCOMPARE(URLManager::sessionKey(), key);
        QVERIFY(URLManager::link_data["userInfo"].toText().contains(key));
        app.sandbox.account("viewer").nick = "새 별명";
        openSettings(app);
        AWAIT_EQ(URLManager::login_data["nick"], "새 별명");
        QCOMPARE(app.alert(), "");
    }

    void aLaunchKeyAnsweredAfterALoginOrALogoutIsNotTaken_data()
    {
        QTest::addColumn<bool>("isLoginByHand");
        QTest::newRow("a login by hand") << true;
        QTest::newRow("a logout") << false;
    }

    void aLaunchKeyAnsweredAfterALoginOrALogoutIsNotTaken()
    {
        QFETCH(bool, isLoginByHand);
        TestApp app;
        if (isLoginByHand)
            app.start();
        else
            app.startAs("viewer");
        openSettings(app);
        // The settings ask of the user in their own "info", which is not the one held.
        AWAIT(APIService::http().findChildren<QNetworkReply *>().isEmpty());
        sandbox::Route &info = app.sandbox.route("info");
        info.hold();
        const QString launchKey = app.sandbox.logIn("caster");
        app.device.launch({"pelora://open?sessKey=" + launchKey});
        AWAIT_EQ(info.heldCount(), 1);

        if (isLoginByHand) {
            app.push(PageId::LoginPage);
            submitLogin(app);
            AWAIT(URLManager::isLoggedIn() && app.sandbox.route("link").count() == 2);
        } else {
            app.page<SettingPage>()->header()->logoutClick();
            app.answer(logoutQuestion);
            AWAIT_EQ(app.sandbox.route("logout").count(), 1);
        }
        const QString key = URLManager::sessionKey();
        info.release();
        AWAIT(APIService::http().findChildren<QNetworkReply *>().isEmpty());

        QCOMPARE(URLManager::sessionKey(), key);
        QCOMPARE(URLManager::login_data["id"], isLoginByHand ? Value("viewer") : Value());
        QVERIFY(!URLManager::link_data["userInfo"].toText().contains(launchKey));
        QCOMPARE(app.alert(), "");
    }

    void phoneCheckRefusesFieldsOfTheWrongLength()
    {
        const struct {
            const char *field;
            QString text;
            void (AdultAuthPage::*button)();
            QString alert;
        } cases[] = {
            {"bName", "", &AdultAuthPage::checkPerson, "이름을 입력하세요."},
            {"birthday", "1990010", &AdultAuthPage::checkPerson, "생년월일을 입력하세요."},
            {"birthday", "199001011", &AdultAuthPage::checkPerson, "생년월일을 입력하세요."},
            {"bNum", "0101234567", &AdultAuthPage::requestCode, "휴대폰 번호를 입력하세요."},
            {"bConfirm", "12345", &AdultAuthPage::checkCode, "인증 번호를 입력하세요."},
        };
        TestApp app;
        AdultAuthPage *page = openFilledPhoneCheck(app);
        for (const auto &[field, text, button, alert] : cases) {
            const QVariant good = page->property(field);
            page->setProperty(field, text);
            (page->*button)();
            QCOMPARE(app.spinner(), "");
            app.answer(alert);
            page->setProperty(field, good);
        }
        QCOMPARE(page->step(), AdultAuthPage::step1);
    }

    void phoneCheckSurvivesRefusalsAndEndsInALogout()
    {
        TestApp app;
        AdultAuthPage *page = openFilledPhoneCheck(app);
        sandbox::Route &route = app.sandbox.route("ownAuthPhone");
        page->checkPerson();

        route.refuseNext("서버의 말");
        page->requestCode();
        QCOMPARE(app.spinner(), "본인 인증중입니다.");
        app.answer("입력한 정보가 일치하지 않습니다.");
        QCOMPARE(page->step(), AdultAuthPage::step2);
        QCOMPARE(route.lastFields(), commonFieldsWith({{"param[action]", "send"},
                                                       {"param[name]", "홍길동"},
                                                       {"param[birthday]", "19900101"},
                                                       {"param[nation]", "L"},
                                                       {"param[phone]", "01012345678"},
                                                       {"param[gender]", "M"},
                                                       {"param[phoneCarrier]", "SKT"}}));
        page->requestCode();
        AWAIT_EQ(page->step(), AdultAuthPage::step3);
        const Value session = app.sandbox.world().session(URLManager::sessionKey()).phoneCheck;

        route.answerNext({});
        page->checkCode();
        AWAIT(app.spinner().isEmpty());
        QCOMPARE(app.alert(), "");
        route.refuseNext("다시 입력하세요.");
        page->checkCode();
        app.answer("다시 입력하세요.");
        QVERIFY(URLManager::isLoggedIn());

        const Value checkFields = commonFieldsWith({{"param[action]", "check"},
                                                    {"param[session]", session},
                                                    {"param[authKey]", sandbox::phoneCode}});
        page->checkCode();
        AWAIT_EQ(app.sandbox.route("logout").count(), 1);
        AWAIT_EQ(app.sandbox.applicationServer().calls("setLogout").size(), 1u);
        QCOMPARE(route.lastFields(), checkFields);
        QVERIFY(!URLManager::isLoggedIn());
        QCOMPARE(app.page<AdultAuthPage>(), page);

        app.answer("본인 인증이 완료 되었습니다.\n로그인후 이용해 주세요.");
        QVERIFY(app.page<LoginPage>());
        app.pressBack();
        QVERIFY(app.page<LiveListPage>());
    }

    void badgeLeadsToThePhoneCheckOnlyOnAPlainNo_data()
    {
        QTest::addColumn<Value>("flag");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<bool>("opensCheck");
        QTest::newRow("Y") << Value("Y") << "인증됨" << false;
        QTest::newRow("N") << Value("N") << "미인증" << true;
        QTest::newRow("absent") << Value() << "미인증" << false;
    }

    void badgeLeadsToThePhoneCheckOnlyOnAPlainNo()
    {
        QFETCH(Value, flag);
        TestApp app;
        app.startAs("viewer");
        app.sandbox.route("info").hold();
        URLManager::login_data.set("authBirthdayAdultYN", flag);
        AccountHeader *header = openSettings(app)->header();
        QTEST(header->adult_auth_txt(), "badge");
        header->authClick();
        QTEST(app.tabs().selectedStack().top().id == PageId::AdultAuthPage, "opensCheck");
    }

    void logoutWaitsForNothingAndNoLateAnswerUndoesIt()
    {
        TestApp app;
        app.startAs("viewer");
        sandbox::Route &logout = app.sandbox.route("logout");
        app.sandbox.route("info").hold();
        logout.hold();
        logout.answerNextWith(Value::record({{"successYN", "N"}, {"sessKey", "fresh"}}));
        openSettings(app)->header()->logoutClick();
        const Value logoutFields = commonFieldsWith({});
        AWAIT_EQ(app.sandbox.route("info").heldCount(), 1);
        QCOMPARE(app.overlays().alertTitle(), "로그아웃");
        app.answer(logoutQuestion);
        QVERIFY(!URLManager::isLoggedIn() && app.page<LoginPage>());
        AWAIT_EQ(logout.heldCount(), 1);
        QCOMPARE(logout.lastFields(), logoutFields);
        AWAIT_EQ(app.sandbox.applicationServer().calls("setLogout").size(), 1u);
        QCOMPARE(app.sandbox.applicationServer().calls("setLogout").back().argument(0), "viewer");

        app.sandbox.route("info").release();
        logout.release();
        AWAIT(URLManager::link_data["userInfo"].toText().contains("sessKey=fresh"));
        QVERIFY(!URLManager::isLoggedIn());

        app.start();
        QCOMPARE(URLManager::login_data["id"], "viewer");
    }

    void aUserAnswerOfAnEndedSessionTellsTheNextOneNothing()
    {
        TestApp app;
        app.startAs("viewer");
        sandbox::Route &info = app.sandbox.route("info");
        info.hold();
        info.refuseNext("로그인 후 이용해 주세요.", "needLogin");
        SettingPage *settings = openSettings(app);
        AWAIT_EQ(info.heldCount(), 1);
        settings->header()->logoutClick();
        app.answer(logoutQuestion);
        submitLogin(app);
        AWAIT(URLManager::isLoggedIn());
        const QString key = URLManager::sessionKey();

        info.release();
        app.sandbox.account("viewer").nick = "새 별명";
        openSettings(app);
        AWAIT_EQ(URLManager::login_data["nick"], "새 별명");
        QCOMPARE(app.alert(), "");
        QCOMPARE(URLManager::sessionKey(), key);
    }

    void guestCannotSaveButOpensTheWebPages()
    {
        TestApp app;
        app.store("auto3g4g", false);
        app.start();
        SettingPage *page = openSettings(app);
        QVERIFY(page->switches()->at(0)->isOn && !page->switches()->at(1)->isOn);
        page->setSwitch(1, true);
        page->setSharedObj();
        app.answer("로그인 후에 설정을 저장할 수 있습니다.");
        QCOMPARE(stored("auto3g4g"), false);
        QCOMPARE(app.sandbox.route("info").count(), 0);

        page->menuClick("userInfo");
        page->menuClick("notice");
        QCOMPARE(app.device.openedUrls.value(0).path(), "/page/userInfo");
        QCOMPARE(app.device.openedUrls.value(1).path(), "/page/pageNotice");
        page->menuClick("item");
        app.answer(Texts::loginFirst, "로그인");
        QVERIFY(app.page<LoginPage>());
    }

    void savingReportsThePushChoice()
    {
        TestApp app;
        app.device.immediatePushId = "token";
        app.startAs("viewer");
        SettingPage *page = openSettings(app);
        page->setSharedObj();
        app.answer("푸쉬 알람을 받습니다.");

        page->setSwitch(3, false);
        QVERIFY(!page->isSaved() && stored("autoPush") == true);
        page->setSharedObj();
        app.answer("푸쉬 알람을 받지 않습니다.");
        QCOMPARE(stored("autoPush"), false);
    }

    void savingAfterAnUnfinishedStartUpReportsTheTokenAndLogsInNoMore()
    {
        TestApp app;
        app.sandbox.route("link").answerNext({.body = ""});
        app.startAs("viewer");
        QVERIFY(!GlobalVars::mainComp);
        openSettings(app)->setSharedObj();
        app.answer("푸쉬 알람을 받지 않습니다.");
        app.device.deliverPushId("late");
        app.answer("푸쉬 알람을 받습니다.");
        QCOMPARE(app.sandbox.route("setAppToken").lastFields()["device[token]"], Value("late"));
        QCOMPARE(app.sandbox.route("login").count(), 1);
        QCOMPARE(app.sandbox.route("link").count(), 1);
    }

    void menuEntriesLeadOn()
    {
        const struct {
            QString link;
            int tab;
            PageId onLiveStack;
        } cases[] = {
            {"live", Tab::live, PageId::LiveListPage},    {"vod", Tab::vod, PageId::LiveListPage},
            {"favor", Tab::favor, PageId::LiveListPage},  {"broSet", Tab::cast, PageId::LiveListPage},
            {"app", Tab::settings, PageId::LiveListPage}, {"item", Tab::live, PageId::ItemPage},
            {"mobile", Tab::live, PageId::MainNaviPage},
        };
        TestApp app;
        app.startAs("viewer");
        for (const auto &[link, tab, onLiveStack] : cases) {
            app.selectTab(Tab::live);
            app.push(PageId::MainNaviPage);
            auto *menu = app.page<MainNaviPage>();
            const auto &entries = menu->entries()->rows();
            const int index = std::ranges::find(entries, link, &NaviList::link) - entries.begin();
            menu->channel_click(index);
            QVERIFY(entries[index].bg);
            QCOMPARE(app.tabs().selectedIndex(), tab);
            QCOMPARE(app.shell().mainNavi().top().id, onLiveStack);
            app.shell().mainNavi().popToFirstView();
        }
        QCOMPARE(app.device.openedUrls.size(), 1);
        QCOMPARE(app.device.openedUrls.first().path(), "/page/userInfo");
    }

    void menuRefreshesTheUserWhenShownAndOnEachReturn()
    {
        TestApp app;
        app.startAs("viewer");
        app.push(PageId::MainNaviPage);
        AWAIT_EQ(app.sandbox.route("info").count(), 1);
        app.device.goToBackground();
        app.device.comeToForeground();
        AWAIT_EQ(app.sandbox.route("info").count(), 2);
    }
};

QTEST_MAIN(AccountPagesTest)
#include "AccountPagesTest.moc"
