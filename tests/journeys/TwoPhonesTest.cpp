/*
 * Plays a broadcast between two processes of the same executable. The caster's tests start it
 * again with the viewer's option, the address of their environment and, if need be, the name of a
 * scene; main then runs ViewersPhone instead of TwoPhonesTest. The viewer prints a line for a step
 * he has reached, and the caster reads it from the child's output before he goes on. Both scripts
 * therefore have to keep the same order of steps, and a wait added to one side may need its
 * counterpart on the other.
 */
#include "support/app/RoomApp.h"
#include "support/peers/ChildProcess.h"

#include <QGuiApplication>

namespace {

const QString viewerOption = "--viewer";
// Shared by both processes, so that what one side types is exactly what the other waits for.
const QString title = "둘이서 하는 첫 방송";
const QString greeting = "안녕하세요! 얼굴도 보여 주세요";
const QString reply = "반가워요, 이제 보이나요?";
// The 25 has to agree with the number that the viewer enters and with the hearts that the caster's
// test subtracts.
const QString heartLine = "구경꾼님께서 25개를 후원 하셨습니다.";
/// The caster's stored set-up.
const QString storedTitle = "방송지기의 저녁 수다";
const QString ended = "방송이 종료 되었습니다.";

// Does not wait for the line to appear, because some lines are sent while the chat is locked or
// the user muted and must not appear.
void send(Finger &finger, const QString &line)
{
    finger.fill("inputText", line);
    finger.tap("sendButton");
}

} // namespace

/// The viewer's phone, in a process of its own. He follows what his screen shows, and prints each step that
/// he has reached, for which the caster waits.
class ViewersPhone : public QObject
{
    Q_OBJECT

public:
    // Set by main before the scenes run; each scene hands it to its app before the log-in, so that
    // both phones use one sandbox.
    QString envUrl;

private:
    /// The back camera looks at a blue sky, the front one at a person before a pink wall.
    enum class Camera { Back, Front };

    // A failed check inside a helper leaves that helper but not the scene, which may run on. The
    // test for failure keeps the caster from hearing of a step that was not reached. The wording
    // has to match what awaitStep searches for, with the full stop at the end.
    static void reach(const char *step)
    {
        if (!QTest::currentTestFailed())
            qInfo("Reached: %s.", step);
    }

    static void awaitPictureOf(TestApp &app, Camera camera)
    {
        const auto isShown = [&] {
            // The room may not be open yet. That counts as "not shown", and the condition is asked
            // again.
            const QQuickItem *area = app.finger().find("background");
            if (!area)
                return false;
            // One spot near the right edge, 95% across and 40% down, stands for the picture. It is
            // mapped to the scene because the grabbed window is in those coordinates.
            const QPointF spot = area->mapToScene({area->width() * 0.95, area->height() * 0.4});
            const QColor colour = app.window().grabWindow().pixelColor(spot.toPoint());
            constexpr int clearLead = 30;
            // Compares blue with red. A sky pixel of red 100 and blue 240 gives 140, above 30, and
            // so the back camera; a pink one of red 240 and blue 180 gives -60, turned to 60 for
            // the front camera. Black or grey gives 0 and passes for neither, so an empty player
            // is not taken for a picture.
            return (colour.blue() - colour.red()) * (camera == Camera::Back ? 1 : -1) > clearLead;
        };
        expect(isShown, "the caster's picture shows");
    }

private slots:
    void watchesUntilHeIsKicked()
    {
        TestApp app(TestApp::Display::Window);
        app.envUrl = envUrl;
        app.startAs("viewer");
        Finger finger = app.finger();
        finger.await(title);
        app.screenshotWithPictures("two-phones-viewer-list");
        finger.tap(title);
        // The back camera is confirmed first; only then does the front camera's picture after the
        // reply prove that the caster has switched.
        awaitPictureOf(app, Camera::Back);
        finger.await("2/300");
        send(finger, greeting);
        reach("greeted");

        finger.await(reply);
        awaitPictureOf(app, Camera::Front);
        finger.tap("heartBtn");
        finger.fill("inputNum", "25");
        finger.tap("보내기");
        app.answer("하트 25개를 후원 하시겠습니까?");
        finger.await(heartLine);
        app.screenshot("two-phones-viewer-hearts");
        reach("paid");

        finger.await("방송자에 의해 채팅창이 잠겨 있습니다.");
        send(finger, "잠긴 동안 한 말");
        // Reported after the line was sent, since the caster lifts the lock as soon as he reads
        // this step. Reported earlier, the line could slip into an open chat.
        reach("locked");

        finger.await("구경꾼님께서 매니저에 임명 되셨습니다.");
        reach("appointed");

        finger.await("구경꾼님이 벙어리가 되셨습니다.");
        send(finger, "벙어리일 때 한 말");
        // The notice shows that the muted line was turned down; the caster is told after that and
        // goes on to the kick.
        finger.await("말벙어리 상태 입니다.");
        app.screenshot("two-phones-viewer-muted");
        reach("muted");

        app.answer("방송에서 강제 퇴장 당하셨습니다.");
        finger.await("mainNaviList");
    }

    void anotherWatchesToTheEnd()
    {
        TestApp app(TestApp::Display::Window);
        app.envUrl = envUrl;
        app.startAs("newcomer");
        app.finger().tap(title);
        // The caster switched cameras during the scene before and has not switched back, so a
        // newcomer sees the front camera from the start.
        awaitPictureOf(app, Camera::Front);
        reach("watching");

        app.finger().await(ended);
        app.screenshotWithPictures("two-phones-viewer-ended");
        app.answer(ended);
        app.finger().await("mainNaviList");
    }

    /// The caster's picture stops, and his broadcast is gone from the room and the list alike.
    void seesALostBroadcastEnd()
    {
        TestApp app(TestApp::Display::Window);
        app.envUrl = envUrl;
        app.startAs("viewer");
        app.finger().tap(storedTitle);
        awaitPictureOf(app, Camera::Back);
        reach("watching");

        app.finger().await(ended);
        app.screenshot("lost-broadcast-viewer-ended");
        app.answer(ended);
        // The list has loaded again once it shows the last of the other channels.
        app.finger().await("수능 수학 킬러 문항 특강");
        QVERIFY(!app.finger().sees(storedTitle));
        app.screenshotWithPictures("lost-broadcast-viewer-list");
    }
};

/// One broadcast from its set-up to its end, between two processes that each run the whole application.
/// This one has the caster's phone and the sandbox.
class TwoPhonesTest : public QObject
{
    Q_OBJECT

    static void awaitStep(ChildProcess &viewer, const QByteArray &step)
    {
        // After a failure the remaining steps return at once, instead of each using up its full
        // patience on a viewer who is not coming.
        if (QTest::currentTestFailed())
            return;
        // Searches the whole output so far, so a step that was printed before the caster began to
        // wait counts too. Step names therefore have to differ within one run of the viewer.
        const auto isReached = [&] { return viewer.output().contains("Reached: " + step + '.'); };
        // Waiting also ends when the viewer reports a failure or his process is gone. That is why
        // the check below asks again whether the step itself was reached.
        const auto isDecided = [&] {
            return isReached() || viewer.output().contains("FAIL!") || !viewer.isRunning();
        };
        QVERIFY2(waitUntil(isDecided, ChildProcess::patienceMs) && isReached(),
                 "The viewer has not " + step + ":\n" + viewer.output() + viewer.errors());
    }

private slots:
    void aCasterAndHisViewersPlayABroadcastThrough()
    {
        RoomApp app("caster", TestApp::Display::Window);
        Finger finger = app.finger();
        finger.tap("방송하기");
        app.awaitAnswers();
        finger.fill("bTitle", title);
        finger.tap("btnStart");
        app.awaitMovingPictures();
        finger.tap("startBtn");
        app.answer(RoomApp::startQuestion);
        app.awaitChat();

        ChildProcess viewer(QCoreApplication::applicationFilePath(), {viewerOption, app.envUrl});
        awaitStep(viewer, "greeted");
        finger.await(greeting);
        // The camera is changed before the reply goes out, because the viewer takes the reply as
        // his cue to look for the new picture.
        finger.tap("camChangeBtn");
        send(finger, reply);

        awaitStep(viewer, "paid");
        finger.await(heartLine);
        // The account begins with 500 hearts, so one payment of 25 leaves 475; a payment counted
        // twice would leave 450.
        QCOMPARE(app.sandbox.account("viewer").hearts, 500 - 25);
        QCOMPARE(app.sandbox.route("checkValidDeal").count(), 1);
        app.screenshot("two-phones-caster-hearts");

        finger.tap("채팅잠금");
        awaitStep(viewer, "locked");
        // Waits for "locked" first: by then the viewer has tried to speak against the lock.
        finger.tap("채팅허용");

        finger.tap("viewCnt");
        // Needs the list of viewers that the tap above has opened. The user's row opens the menu,
        // the entry raises its question, and the answer carries it out.
        const auto choose = [&](const QString &entry, const QString &question) {
            finger.tap("구경꾼(viewer)");
            finger.tap(entry);
            app.answer(question);
        };
        choose("매니저 임명", "구경꾼를 매니저에 임명 하시겠습니까?");
        awaitStep(viewer, "appointed");
        choose("매니저 해임", "구경꾼를 매니저에서 해임 하시겠습니까?");
        // The viewer reports no step for his dismissal, so it is read from the room's data. The
        // mute that follows thus falls on an ordinary member.
        AWAIT_EQ(app.viewer("viewer")["manager"], false);
        choose("벙어리 부여(5분)", "구경꾼를 벙어리로 만드시 겠습니까?");
        app.answer("말 벙어리가 정상 적용 되었습니다.");
        awaitStep(viewer, "muted");
        app.screenshot("two-phones-caster-viewers");
        choose("kickout", "구경꾼 님을 강제퇴장 시키겠습니까?");
        app.answer("강퇴가 정상적으로 이루어 졌습니다.");

        // This step comes from the viewer's second scene, which starts in the same process after
        // the kick has ended the first.
        awaitStep(viewer, "watching");
        finger.await("새내기(newcomer)");
        QVERIFY(!finger.sees("구경꾼(viewer)"));
        // The locked line and the muted line both contain these words, so one filter shows that
        // neither got into the room.
        QCOMPARE(app.chatRoom().texts().filter("한 말"), QStringList());
        finger.tap("방송종료");
        app.answer(RoomApp::exitQuestion);
        // The child returns the number of its failed tests as its exit code, so a failure on the
        // viewer's phone fails this test too.
        QVERIFY2(viewer.succeeds(), viewer.output());
        app.awaitRoomGone();
    }

    /// The media server drops the caster's publish while a viewer watches.
    void aBroadcastWhosePublishIsLostEndsForBoth()
    {
        RoomApp app("caster", TestApp::Display::Window);
        app.openPreview();
        app.finger().tap("startBtn");
        app.answer(RoomApp::startQuestion);
        app.awaitChat();
        ChildProcess viewer(QCoreApplication::applicationFilePath(),
                            {viewerOption, app.envUrl, "seesALostBroadcastEnd"});
        awaitStep(viewer, "watching");

        // The newest publish is the caster's. Only its connection is cut from the server's end;
        // the viewer, in his own process, has another.
        app.sandbox.mediaServer().rtmp().calls("publish").back().peer->cut();
        app.finger().await(ended);
        app.screenshot("lost-broadcast-caster-ended");
        app.answer(ended);
        QVERIFY2(viewer.succeeds(), viewer.output());
        app.awaitRoomGone();
        QVERIFY(!app.sandbox.world().findChannelOf("caster"));
    }
};

int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    // A plain run has no second argument and falls through to the caster's tests, as does a run
    // with ordinary test options.
    if (const QStringList arguments = application.arguments(); arguments.value(1) == viewerOption) {
        ViewersPhone phone;
        phone.envUrl = arguments.value(2);
        // The scene of the lost broadcast is played only when it is named.
        const QStringList scenes = arguments.size() > 3
                                       ? arguments.mid(3)
                                       : QStringList{"watchesUntilHeIsKicked", "anotherWatchesToTheEnd"};
        // qExec skips the first entry as the program's name and takes the others as the names of
        // the functions to run, so the name has to lead the list.
        return QTest::qExec(&phone, QStringList{arguments.value(0)} + scenes);
    }
    TwoPhonesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TwoPhonesTest.moc"
