/*
 * Drives the app with gestures drawn from a seeded generator and checks at the end of each run
 * that it has survived. Each row pairs a seed with one of the `starts`, whose `lead` brings the
 * app to a certain screen before a `Monkey` takes over. Each gesture looks at the app as it is
 * then, such as its alert or its controls, so the same seed can lead elsewhere when the timing
 * differs.
 */
#include "support/app/Ordeal.h"

#include <QQuickItem>
#include <QRandomGenerator>

namespace Live = sandbox::Live;

namespace {

constexpr int gesturesPerRun = 90;

/// Uses the window without a plan. Only its choices come from the seed: what it meets depends on the timing.
class Monkey
{
public:
    Monkey(Ordeal &app, int seed)
        : m_app(app)
        , m_random(seed)
    {
    }

    // One roll from 0 to 99 chooses the gesture, and the order of the branches matters. Turns (0
    // to 5) and back presses (6 to 9) also happen over an alert; with any higher roll an open
    // alert is answered first. Without one, a roll of 15 presses keys and a roll of 50 taps a
    // control.
    void act()
    {
        const int roll = m_random.bounded(100);
        if (roll < 6)
            m_app.device.turn(anyOf<Orientation>(
                {Orientation::Upright, Orientation::RotatedLeft, Orientation::RotatedRight}));
        else if (roll < 10)
            m_app.pressBack();
        else if (m_app.overlays().hasAlert())
            answerAlert();
        else if (roll < 20)
            pressKeys();
        else if (roll < 23)
            m_random.bounded(2) ? m_app.device.showSoftKeyboard(1150) : m_app.device.hideSoftKeyboard();
        else if (roll < 30)
            QTest::mouseClick(&m_app.window(), Qt::LeftButton, {}, anyPoint());
        else if (roll < 34)
            swipe();
        else
            tapControl();

        // Now and then the next gesture overtakes the answers to this one.
        if (m_random.bounded(4) > 0)
            rest();
    }

private:
    // The list must not be empty, as there would be no element to return.
    template<typename Thing>
    Thing anyOf(const QList<Thing> &things)
    {
        return things.at(m_random.bounded(things.size()));
    }

    // The upper bound is left out: a width of 400 gives 1 to 399.
    QPoint anyPoint()
    {
        const QSize size = m_app.window().size();
        return {m_random.bounded(1, size.width()), m_random.bounded(1, size.height())};
    }

    void pressKeys()
    {
        m_app.finger().type(anyOf<QString>({"7", "1234", "99999999999", "안녕", "<b>"}));
        m_app.finger().pressKey(
            anyOf<Qt::Key>({Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Space}));
    }

    /// It mostly agrees, but seldom to leaving a room, and never to ending the app.
    void answerAlert()
    {
        // The pattern finds questions whether to end or cancel something. Those are agreed to in
        // 20 of 100 cases, others in 80; otherwise the last button is pressed.
        const bool isExit = m_app.alert().contains(QRegularExpression("(종료|취소)하시겠습니까"));
        if (m_app.alert() != Ordeal::endQuestion && m_random.bounded(100) < (isExit ? 20 : 80))
            m_app.agree();
        else
            m_app.answer(m_app.alert(), m_app.overlays().alertButtons().last());
    }

    void swipe()
    {
        QQuickWindow *window = &m_app.window();
        const QPoint from = anyPoint();
        const QPoint to = anyPoint();
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, (from + to) / 2);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    }

    void tapControl()
    {
        const QList<QQuickItem *> controls = m_app.finger().findControls();
        if (controls.isEmpty())
            return;
        QQuickItem *control = anyOf(controls);
        // Read before the tap, since the tap may change the screen and destroy the control.
        const bool isInput = control->flags() & QQuickItem::ItemAcceptsInputMethod;
        m_app.finger().tap(control);
        if (isInput)
            pressKeys();
    }

    void rest()
    {
        settle();
        m_app.awaitAnswers();
        m_app.clock.advance(100ms);
        m_app.awaitSlide();
    }

    Ordeal &m_app;
    QRandomGenerator m_random;
};

// An empty `userId` stands for a guest. `lead` is a plain function pointer, so its lambdas cannot
// capture anything.
struct Start {
    const char *name;
    const char *userId;
    void (*lead)(Ordeal &);
};

const Start starts[] = {
    {"a guest", "", [](Ordeal &) {}},
    {"the favourites", "viewer", [](Ordeal &app) { app.selectTab(Tab::favor); }},
    {"a channel", "viewer", [](Ordeal &app) { app.watch(Live::free); }},
    {"1:1", "viewer", [](Ordeal &app) { app.watch(Live::oneToOne); }},
    {"a recording", "viewer", [](Ordeal &app) { app.tapRecording(sandbox::Vod::free); }},
    {"on air", "caster",
     [](Ordeal &app) {
         app.broadcast();
         for (const QString &id : sandbox::regulars())
             sandbox::Participant(app.chatRoom(), id).join();
     }},
};

} // namespace

/// Random taps, swipes, keys, turns and back presses, from several starts. `PELORA_SEEDS=200` runs more.
class RandomUseTest : public QObject
{
    Q_OBJECT

private slots:
    void survives_data()
    {
        QTest::addColumn<const Start *>("start");
        QTest::addColumn<int>("seed");
        // Unset, the variable counts as 0, and there is still one seed for each start. Beyond that
        // the starts repeat: with six of them, seed 7 gets the one at index 1.
        const int seeds = std::max<int>(std::size(starts), qEnvironmentVariableIntValue("PELORA_SEEDS"));
        for (int seed = 0; seed < seeds; ++seed) {
            const Start &start = starts[seed % std::size(starts)];
            QTest::addRow("seed %d, %s", seed, start.name) << &start << seed;
        }
    }

    void survives()
    {
        QFETCH(const Start *, start);
        QFETCH(int, seed);
        Ordeal app(TestApp::Display::Window);
        app.begin(start->userId);
        start->lead(app);

        Monkey monkey(app, seed);
        // Stops at the first failed check, so that later gestures do not bury it under further
        // failures.
        for (int gesture = 0; gesture < gesturesPerRun && !QTest::currentTestFailed(); ++gesture)
            monkey.act();
        app.verifySurvival();
    }
};

QTEST_MAIN(RandomUseTest)
#include "RandomUseTest.moc"
