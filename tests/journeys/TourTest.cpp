/*
 * Walks a guest through the app in one window: his tap on a channel leads to the log-in, the
 * log-in back to the list, and a second tap into the room, where a line goes out and another comes
 * in. The steps form one chain, each relying on the screen that the one before has left.
 */
#include "support/app/TestApp.h"
#include "utils/Texts.h"
#include "views/BroadcastingViewPage.h"

/// A first visit, from the guest's list to a line in the chat. `scripts/run` shows it where there is no
/// display.
class TourTest : public QObject
{
    Q_OBJECT

private slots:
    void logsInWatchesAndChats()
    {
        TestApp app(TestApp::Display::Window);
        app.start();
        Finger finger = app.finger();
        const QString channel = app.sandbox.channel(sandbox::Live::free).title;
        finger.tap(channel);
        app.answer(Texts::loginFirst);

        finger.fill("userId", "viewer");
        finger.fill("userPw", "sandbox");
        app.screenshot("tour-1-login");
        finger.tap("loginButton");
        finger.await(channel);
        app.screenshotWithPictures("tour-2-channels");

        // The first tap was spent on the log-in question, so the channel has to be chosen again.
        finger.tap(channel);
        finger.await("viewCnt");
        // Without a first picture the screenshot could show an empty player.
        AWAIT(app.page<BroadcastingViewPage>()->player()->video().pictureCount() > 0);
        app.screenshot("tour-3-watching");

        app.sandbox.makeSmallTalk(sandbox::Live::free, 8);
        finger.fill("inputText", "안녕하세요! 처음 왔어요");
        finger.tap("sendButton");
        // The line is looked for in the sandbox's room, which proves that it went out; the
        // caster's answer below proves the way back.
        AWAIT(app.sandbox.room(sandbox::Live::free).texts().contains("안녕하세요! 처음 왔어요"));
        app.sandbox.casterOf(sandbox::Live::free).say("구경꾼님, 어서 오세요!");
        finger.await("구경꾼님, 어서 오세요!");
        app.screenshot("tour-4-chat");
    }
};

QTEST_MAIN(TourTest)
#include "TourTest.moc"
