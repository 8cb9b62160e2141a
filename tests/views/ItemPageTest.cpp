/*
 * Checks the page of purchasable items against the sandbox account behind it: what is shown as
 * held, when the user is fetched again, and what a guest gets instead.
 */
#include "views/ItemPage.h"
#include "support/app/TestApp.h"
#include "utils/Texts.h"

class ItemPageTest : public QObject
{
    Q_OBJECT

private slots:
    void showsWhatTheUserHoldsAndOpensItsStore()
    {
        TestApp app(TestApp::Display::Window);
        app.sandbox.account("viewer").hearts = 120;
        app.sandbox.account("viewer").hasListUp = true;
        app.sandbox.account("viewer").hasFullRoomPass = app.sandbox.account("viewer").hasQuickView = false;
        app.startAs("viewer");
        app.push(PageId::ItemPage);

        Finger finger = app.finger();
        finger.await("현재 120개 보유중입니다.");
        // The account lacks two items, hence two such texts. Three buy buttons remain because the
        // item it holds needs none.
        QCOMPARE(finger.findAll("보유하고 있지 않습니다.").size(), 2);
        QCOMPARE(finger.findAll("구매하기").size(), 3);
        app.screenshot("items");

        finger.tap("퀵뷰");
        // A second tap straight after the first must not open the store twice.
        finger.tap("퀵뷰");
        QCOMPARE(app.device.openedUrls.size(), 1);
        QVERIFY(app.device.openedUrls.first().path().contains("storeSkipAd"));

        finger.tap("navigationContentBtn");
        QCOMPARE(app.tabs().selectedStack().depth(), 1);
    }

    void refreshesTheUserOnEachReturnButKeepsItsRows()
    {
        TestApp app;
        app.startAs("viewer");
        app.push(PageId::ItemPage);
        AWAIT_EQ(app.sandbox.route("info").count(), 1);

        app.device.goToBackground();
        app.device.comeToForeground();
        AWAIT_EQ(app.sandbox.route("info").count(), 2);
        // Still four rows after the second fetch: returning must not append the rows again.
        QCOMPARE(app.page<ItemPage>()->arrcol()->count(), 4);
    }

    void asksAGuestToLogIn()
    {
        TestApp app;
        app.start();
        app.push(PageId::ItemPage);
        app.answer(Texts::loginFirst, "로그인");
        QCOMPARE(app.tabs().selectedStack().top().id, PageId::LoginPage);
    }
};

QTEST_MAIN(ItemPageTest)
#include "ItemPageTest.moc"
