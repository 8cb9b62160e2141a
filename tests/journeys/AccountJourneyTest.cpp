/*
 * Walks through login, phone check, settings, logout and the store as a user would, with a Finger
 * on the app's window and a sandbox in place of the service. The tests check what the screen
 * shows, what requests the sandbox received and which session keys it still holds. Some hold back
 * the answers of a route and release them later, so that an old login or logout is answered after
 * the user has moved on.
 */
#include "support/app/TestApp.h"
#include "utils/SharedObj.h"
#include "utils/Texts.h"
#include "utils/URLManager.h"

#include <QDirIterator>
#include <QUrlQuery>

namespace {

// Begins in ASCII and goes on in Hangul. The ASCII part is searched for by itself, so that a file
// which writes the rest in some escaped form is still found out.
const QString password = "s3cret-열쇠";

// Looks into hidden files and subfolders too, and compares raw bytes. A file that does not open is
// passed over.
bool anyFileHolds(const QString &directory, const QByteArray &bytes)
{
    for (QDirIterator files(directory, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        if (file.open(QFile::ReadOnly) && file.readAll().contains(bytes))
            return true;
    }
    return false;
}

// Gives false for a toggle that is off and also when await() returns no item.
bool isOn(const Finger &finger, const QString &toggle)
{
    const QQuickItem *item = finger.await(toggle);
    return item && item->property("selected").toBool();
}

} // namespace

class AccountJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void newcomerLogsInProvesHisAgeAndKeepsHisSettings()
    {
        TestApp app(TestApp::Display::Window);
        app.sandbox.account("newcomer").password = password;
        app.start();
        Finger finger = app.finger();

        finger.tap("설정");
        finger.await("loginPrompt");
        app.screenshot("settings-guest");
        const QString rows[] = {"마이펠로라", "공지사항"};
        for (const QString &row : rows)
            finger.tap(row);
        // A tapped row keeps its highlight until the app has been to the background and back,
        // after which both rows must have their plain colour again.
        for (const QString &row : rows)
            QCOMPARE(finger.find(row)->property("color"), QColor(0xF71D7E));
        app.screenshot("settings-rows-rolled-over");
        app.device.goToBackground();
        app.device.comeToForeground();
        for (const QString &row : rows)
            QCOMPARE(finger.find(row)->property("color"), QColor(0x606366));
        // Forgets what the rows above opened, so that entries 0 and 1 below belong to the two
        // links on the login page.
        app.device.openedUrls.clear();

        finger.tap("loginPrompt");
        app.screenshot("login-empty");
        finger.tap("아이디 · 비밀번호 찾기");
        finger.tap("회원가입");
        QCOMPARE(app.device.openedUrls.value(0).path(), "/page/userFind");
        QCOMPARE(app.device.openedUrls.value(1).path(), "/page/userJoin");
        finger.fill("userId", "newcomer");
        finger.fill("userPw", password);
        app.screenshot("login-filled");
        finger.tap("loginButton");
        finger.await("새내기");
        app.screenshot("settings-unverified");
        finger.tap("미인증");
        app.screenshot("phone-check-step1");
        finger.fill("bName", "김새내");
        finger.fill("birthday", "1999.03.01");
        finger.tap("btnStep1");
        finger.tap("vgMsp");
        app.screenshot("phone-check-carriers");
        finger.tap("LGU+");
        // Opens the list of carriers a second time and closes it without a choice. The request
        // below must still carry LGU+.
        finger.tap("vgMsp");
        finger.tap("닫기");
        finger.tap("여");
        finger.fill("bNum", "010-1234-5678");
        app.screenshot("phone-check-step2");
        finger.tap("btnStep2");
        finger.fill("bConfirm", sandbox::phoneCode);
        app.screenshot("phone-check-step3");
        // Read before btnStep3 is tapped, because lastFields() tells of the newest request to a
        // route.
        const Value request = app.sandbox.route("ownAuthPhone").lastFields();
        QCOMPARE(request["param[phoneCarrier]"], "LGU+");
        QCOMPARE(request["param[gender]"], "F");
        finger.tap("btnStep3");
        app.answer("본인 인증이 완료 되었습니다.\n로그인후 이용해 주세요.");

        // Only the password is typed here, so the form must still hold the id from the first
        // login.
        finger.fill("userPw", password);
        finger.tap("loginButton");
        finger.await("인증됨");
        finger.tap("autoRotation");
        finger.tap("autoPush");
        finger.tap("saveButton");
        app.answer("푸쉬 알람을 받지 않습니다.");
        // This tap comes after the save and is not followed by another. The restarted app below
        // must show the toggle on.
        finger.tap("auto3g4g");
        finger.await("설정 저장");

        app.start();
        // Finding the id first shows that the search looks where the app stores its login. Without
        // that, the two searches for the password could pass on an empty folder.
        QVERIFY(anyFileHolds(app.device.dataDirectory(), "newcomer"));
        QVERIFY(!anyFileHolds(app.device.dataDirectory(), "s3cret"));
        QVERIFY(!anyFileHolds(app.device.dataDirectory(), password.toUtf8().toBase64()));
        // The app has started anew, so the test takes a new Finger from it.
        Finger again = app.finger();
        again.tap("설정");
        again.await("인증됨");
        QVERIFY(isOn(again, "autoLogin") && isOn(again, "auto3g4g"));
        QVERIFY(!isOn(again, "autoRotation") && !isOn(again, "autoPush"));

        // Like a desktop, this phone gets no push id; the service hears of the empty one.
        again.tap("autoPush");
        again.tap("saveButton");
        app.answer("푸쉬 알람을 받지 않습니다.");
        again.await("저장됨");
        app.screenshot("settings-saved");
    }

    void aChoiceSavedAfterStartUpStaysAsSaved()
    {
        TestApp app(TestApp::Display::Window);
        app.start();
        Finger finger = app.finger();
        finger.tap("설정");
        finger.tap("loginPrompt");
        finger.tap("formAutoLogin");
        finger.fill("userId", "viewer");
        finger.fill("userPw", "sandbox");
        finger.tap("loginButton");
        finger.await("인증됨");
        // Counted once the login has settled. The same number at the end shows that saving a
        // setting asks for no further link.
        const int linksAfterTheLogin = 2;
        AWAIT_EQ(app.sandbox.route("link").count(), linksAfterTheLogin);

        QVERIFY(!isOn(finger, "autoLogin"));
        finger.tap("autoLogin");
        finger.tap("saveButton");
        // Compared at once and not awaited: no spinner may show after the tap, even for a moment
        // that a wait would pass over.
        QCOMPARE(app.spinner(), "");
        app.answer("푸쉬 알람을 받지 않습니다.");
        finger.await("저장됨");
        QVERIFY(isOn(finger, "autoLogin"));
        // The screen alone could show an unsaved state, so the stored login is read as well. The
        // login count of 1 below shows that turning the setting on did not log in again.
        QCOMPARE(SharedObj::getLoginInfo().get("autoLogin"), true);
        QCOMPARE(app.sandbox.route("setAppToken").lastFields()["device[token]"], Value(""));
        QCOMPARE(app.sandbox.route("login").count(), 1);
        QCOMPARE(app.sandbox.route("link").count(), linksAfterTheLogin);
    }

    void aLateAnswerToALogoutCannotBringItsKeyBack()
    {
        TestApp app(TestApp::Display::Window);
        app.startAs("viewer");
        Finger finger = app.finger();
        sandbox::Route &logout = app.sandbox.route("logout");
        const auto logOut = [&] {
            finger.tap("mainNaviList");
            finger.tap("logoutButton");
            app.answer("로그아웃을 하시겠습니까?");
            finger.await("loginButton");
        };
        // Both keys are noted while they are in use, to be recognised in later requests.
        const QString firstKey = URLManager::sessionKey();
        logout.hold();
        logOut();

        // The user logs in and out again while the answers to both logouts are on their way.
        finger.fill("userId", "viewer");
        finger.fill("userPw", "sandbox");
        finger.tap("loginButton");
        // The login returns to the menu that the logout left.
        finger.await("인증됨");
        const QString secondKey = URLManager::sessionKey();
        QVERIFY(!secondKey.isEmpty() && secondKey != firstKey);
        finger.tap("logoutButton");
        app.answer("로그아웃을 하시겠습니까?");
        finger.await("loginButton");
        // Both logouts must have reached the sandbox before their answers go out together, or the
        // second would not be late.
        AWAIT_EQ(logout.heldCount(), 2);
        logout.release();
        // First the sandbox must have ended the first session, then settle() lets the app deal
        // with the answers. Only after that does the next request tell which key the app has kept.
        AWAIT(app.sandbox.world().session(firstKey).user == nullptr);
        settle();
        app.pressBack();
        finger.tap("VOD 다시보기");
        AWAIT_EQ(app.spinner(), "");
        const sandbox::Request &request = app.sandbox.route("mediaVod").requests().back();
        const QString keyInUse = sandbox::sessionKeyOf(request);
        // The key travels in the request's fields and in its cookie, and neither place may hold
        // one of the two old keys.
        QVERIFY(keyInUse != firstKey && keyInUse != secondKey);
        QVERIFY(request.cookie != firstKey && request.cookie != secondKey);
        QVERIFY(!URLManager::link_data["userInfo"].toText().contains(firstKey));
    }

    void aLoginLeftWhileItWaitsLeavesNobodyLoggedIn_data()
    {
        QTest::addColumn<QString>("nextUser");
        QTest::newRow("left") << "";
        QTest::newRow("another login meanwhile") << "caster";
    }

    // Holds the viewer's login, leaves the form and, in one of the rows, lets another user log in
    // meanwhile. When the viewer's answer comes at last, his session must be ended and the app
    // must stay with whoever is logged in by then.
    void aLoginLeftWhileItWaitsLeavesNobodyLoggedIn()
    {
        QFETCH(QString, nextUser);
        TestApp app(TestApp::Display::Window);
        app.start();
        Finger finger = app.finger();
        sandbox::Route &login = app.sandbox.route("login");
        const auto logIn = [&](const QString &id) {
            finger.tap("loginPrompt");
            finger.fill("userId", id);
            finger.fill("userPw", "sandbox");
            finger.tap("loginButton");
        };
        login.hold();
        finger.tap("설정");
        logIn("viewer");
        AWAIT_EQ(login.heldCount(), 1);
        app.pressBack();
        finger.await("loginPrompt");
        if (!nextUser.isEmpty()) {
            logIn(nextUser);
            AWAIT_EQ(login.heldCount(), 2);
            // Held answers count from 0 in the order of their requests, so this one goes to the
            // second login while the viewer's still waits.
            login.releaseOne(1);
            finger.await("logoutButton");
        }

        login.release();
        // The late answer opens a session that nobody wants any more. The sandbox must lose it
        // too, beyond the app merely ignoring it.
        AWAIT(app.sandbox.world().sessionKeysOf("viewer").isEmpty());
        settle();
        QCOMPARE(URLManager::login_data["id"].toText(), nextUser);
        QCOMPARE(app.sandbox.world().sessionKeysOf(nextUser),
                 nextUser.isEmpty() ? QStringList{} : QStringList{URLManager::sessionKey()});
        app.screenshot(nextUser.isEmpty() ? "settings-after-a-login-left"
                                          : "settings-after-a-login-left-for-another");
        finger.tap("마이펠로라");
        // The address opened in the browser carries a session key as well. The sandbox tells whose
        // it is, which must agree with the app's own idea of its user.
        const QString key = QUrlQuery(app.device.openedUrls.value(0)).queryItemValue("sessKey");
        const sandbox::Account *user = app.sandbox.world().session(key).user;
        QCOMPARE(user ? user->id : QString(), nextUser);
    }

    void viewerGoesThroughTheMenuToAStoreAndLogsOut()
    {
        TestApp app(TestApp::Display::Window);
        // A name this long tries the layout of the menu, which the screenshot records.
        app.sandbox.account("viewer").nick = QString("아주 긴 별명 ").repeated(5);
        app.startAs("viewer");
        Finger finger = app.finger();

        finger.tap("mainNaviList");
        finger.await("인증됨");
        app.screenshot("menu");
        finger.tap("아이템 구매");
        finger.tap("하트");
        QCOMPARE(app.device.openedUrls.value(0).path(), "/page/storeCoin");
        QVERIFY(app.device.openedUrls.value(0).query().contains(URLManager::sessionKey()));
        app.device.hasBrowser = false;
        finger.tap("풀방 입장권");
        app.screenshot("no-browser");
        app.answer("브라우저를 열 수 없습니다. 터미널에 출력된 주소로 직접 접속해주시기 바랍니다.");
        finger.tap("navigationContentBtn");

        finger.tap("logoutButton");
        // Declining the question must leave the session as it was, so the logout is asked for
        // twice.
        app.answer("로그아웃을 하시겠습니까?", "취소");
        QVERIFY(URLManager::isLoggedIn());
        finger.tap("logoutButton");
        app.answer("로그아웃을 하시겠습니까?");
        finger.await("loginButton");
        AWAIT(!app.sandbox.world().session(URLManager::sessionKey()).user);

        app.pressBack();
        finger.tap("아이템 구매");
        app.answer(Texts::loginFirst, "취소");
        finger.await("loginPrompt");
        app.screenshot("menu-guest");
        finger.tap("navigationContentBtn");
        // With the menu closed, only the tab's first page may be left on its stack. The declined
        // login must not have left a page behind.
        QCOMPARE(app.tabs().selectedStack().depth(), 1);
    }
};

QTEST_MAIN(AccountJourneyTest)
#include "AccountJourneyTest.moc"
