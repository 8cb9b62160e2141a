/*
 * Checks the password prompt, the list, the spinner and the alerts: how each closes, what it
 * reports and which lies on top. Pop-ups are opened through SharedObj with a handler bound to an
 * owner object, and their results collect in m_results, emptied before each test. The last test
 * stacks all the layers and then destroys an owner to see what goes with it.
 */
#include "components/popup/listSelectPopUp.h"
#include "platform/ui/Stage.h"
#include "support/app/TestApp.h"
#include "utils/Alerts.h"
#include "utils/SharedObj.h"

class GenericPopupsTest : public QObject
{
    Q_OBJECT

    QList<PopupResult> m_results;

    // The owner is a parameter because its lifetime matters: a pop-up still open when its owner is
    // destroyed has to disappear.
    SharedObj::CloseHandler keepResult(QObject *owner)
    {
        return {owner, [this](const PopupResult &result) { m_results.append(result); }};
    }

private slots:
    void init() { m_results.clear(); }

    void thePasswordPromptEndsOnlyByItsButtons()
    {
        TestApp app(TestApp::Display::Window);
        app.start();
        Finger finger = app.finger();

        SharedObj::nativeTextinputDigStart("비밀번호를 입력하세요", keepResult(this));
        QCOMPARE(SharedObj::popup_pwd->geometry(), QRectF(108, 672, 864, 576));
        finger.fill("inputNum", " 비밀1 ");
        // Looks at the displayed text while the last character is fresh, so even that one must be
        // masked.
        QVERIFY(!finger.find("inputNum")->property("displayText").toString().contains('1'));
        app.screenshot("popup-password");
        finger.pressKey(Qt::Key_Return);
        QVERIFY(m_results.isEmpty());
        // Turned on its side, the prompt still shows its buttons.
        Stage::current().setAspectRatio(Stage::AspectRatio::Landscape);
        // The same 864 by 576 as before, centred anew on 1920 by 1080: 528 + 864 + 528 and 252 +
        // 576 + 252.
        QCOMPARE(SharedObj::popup_pwd->geometry(), QRectF(528, 252, 864, 576));
        app.screenshot("popup-password-turned");
        finger.tap("확인");
        Stage::current().setAspectRatio(Stage::AspectRatio::Portrait);

        SharedObj::nativeTextinputDigStart("비밀번호를 입력하세요", keepResult(this));
        finger.tap("취소");
        QCOMPARE(m_results.size(), 2);
        QVERIFY(m_results[0].commit && !m_results[1].commit);
        // The spaces at both ends belong to the password and must not be trimmed.
        QCOMPARE(m_results[0].data, Value(" 비밀1 "));
    }

    void theListAnswersOnceWithTheRowsNumber()
    {
        TestApp app(TestApp::Display::Window);
        app.start();

        SharedObj::openMyAlertForList("입장료를 선택하세요.", CollectionManager::Pay(), keepResult(this));
        app.screenshot("popup-list");
        QCOMPARE(SharedObj::popupForList->geometry().center(), QPointF(540, 960));
        app.finger().tap("하트 10개");
        // The tap has already closed the list, so this second close must add no result.
        SharedObj::closePopup(SharedObj::popupForList);
        QCOMPARE(m_results.size(), 1);
        QCOMPARE(m_results[0].data, Value(3));
    }

    void alertsLieOverTheSpinnerAndThatOverPopups()
    {
        TestApp app(TestApp::Display::Window);
        app.start();
        Finger finger = app.finger();
        auto page = std::make_unique<QObject>();

        SharedObj::openMyAlertForList("방송 분류를 선택하세요.", CollectionManager::category(),
                                      keepResult(page.get()));
        SharedObj::nativeProDigStart("첫째", this);
        // Replaces the first text and its owner. Destroying the page later therefore ends the
        // spinner, although the owner of the first call lives on.
        SharedObj::nativeProDigStart(Texts::loading, page.get());
        finger.await(Texts::loading);
        QVERIFY(!finger.sees("음방"));
        app.screenshot("spinner");

        // The tags must appear literally in the alert, not as bold text.
        Alerts::tell("<b>먼저</b>");
        SharedObj::showAlertForSelf({Texts::notice, "기다립니다", {Texts::confirm}});
        SharedObj::showAlertForSelf({Texts::notice, "수락 하시겠습니까?", {"수락", Texts::cancel}});
        app.screenshot("alert");
        // Drops both showAlertForSelf alerts, including the one still waiting, but not the one
        // from Alerts::tell. That one is answered next and leaves none behind.
        SharedObj::showAlertForSelfClose();
        app.answer("<b>먼저</b>");
        QVERIFY(!app.overlays().hasAlert());

        // Nothing is left that would close these two.
        page.reset();
        QVERIFY(app.spinner().isEmpty() && !app.popup<listSelectPopUp>());
    }
};

QTEST_MAIN(GenericPopupsTest)
#include "GenericPopupsTest.moc"
