/*
 * Tests the styled QML inputs inside a small form, and NativeText on a bare scene. The form ties
 * an input to `stored` in both directions, while `log` records what the button or a handler saw,
 * so a test can tell the input's text from what the page has received. Keys and input method
 * events go to the window or its focus object, so an input has to be tapped before anything is
 * typed or composed.
 */
#include "support/core/Testing.h"
#include "support/screen/Scene.h"
#include "utils/NativeText.h"

#include <QFontMetricsF>

namespace {

/// A form whose one input is tied both ways to `stored`.
QByteArray formWith(const QByteArray &input, const QByteArray &settings = {})
{
    // `input` is the QML type name and `settings` lands inside its braces, so extra properties and
    // handlers can use both `form` and `text`. Clicking the button copies `stored` at that moment.
    return "Column { id: form; width: 600; height: 500; property string stored; property string log;" + input
           + "{ id: input; text: form.stored; onTextEdited: form.stored = text;" + settings
           + "} PrimaryButton { id: send; text: 'send'; onClicked: form.log = form.stored } }";
}

void type(Scene &scene, std::string_view keys)
{
    for (const char key : keys)
        QTest::keyClick(scene.window(), key);
}

// Sends one input method event: `committed` becomes real text, while `syllable` stays as preedit,
// which the input shows but has not yet accepted.
void compose(Scene &scene, const QString &committed, const QString &syllable)
{
    QInputMethodEvent event(syllable, {});
    event.setCommitString(committed);
    QCoreApplication::sendEvent(scene.window()->focusObject(), &event);
}

} // namespace

class StyledInputsTest : public QObject
{
    Q_OBJECT

private slots:
    void aTappedButtonReadsTheSyllableBeingComposed_data()
    {
        QTest::addColumn<QByteArray>("input");
        for (const char *input : {"BoxLineTextInput", "BottomLineTextInput", "PlainTextArea"})
            QTest::newRow(input) << QByteArray(input);
    }

    void aTappedButtonReadsTheSyllableBeingComposed()
    {
        QFETCH(QByteArray, input);
        Scene scene(formWith(input));
        scene.tap("input");
        compose(scene, "안", "녕");
        // Just the committed part has reached the form; the syllable in progress is still missing.
        QCOMPARE(scene.evaluate("stored"), "안");

        // The tap must finish the composition before onClicked runs, or the log would read "안".
        scene.tap("send");
        QCOMPARE(scene.evaluate("log"), "안녕");
        // Shows that editing has not broken the binding: a change made by the page still reaches
        // the input.
        scene.evaluate("stored = ''");
        QCOMPARE(scene.evaluate("input.text"), "");
    }

    void enterCommitsAndDropsTheFocus()
    {
        Scene scene(formWith("BoxLineTextInput"));
        // The empty case covers Return with nothing being composed, which must drop the focus too.
        for (const QString syllable : {"", "한"}) {
            scene.tap("input");
            QVERIFY(scene.item("input")->hasActiveFocus());
            compose(scene, "", syllable);
            QTest::keyClick(scene.window(), Qt::Key_Return);
            QCOMPARE(scene.evaluate("stored"), syllable);
            QCOMPARE(scene.window()->activeFocusItem(), scene.window()->contentItem());
        }
    }

    void typingIsRestrictedAndMasked()
    {
        Scene scene(formWith("BoxLineTextInput", "restrict: '0-9'; maxChars: 3; displayAsPassword: true"));
        scene.tap("input");
        type(scene, "1a-");
        // Text committed by an input method bypasses key presses, so the restriction must hold for
        // it as well. Of everything sent, 1, 2 and 3 pass, and the 4 exceeds maxChars.
        compose(scene, "가", "");
        type(scene, "234");

        QCOMPARE(scene.evaluate("stored"), "123");
        QCOMPARE(scene.evaluate("input.displayText"), "●●●");
    }

    void returnChangeFollowsTheUsersChangesOnceSwitchedOn()
    {
        Scene scene(formWith("BottomLineTextInput", "onReturnChange: form.log += `[${form.stored}]`"));
        scene.tap("input");
        type(scene, "1");
        // Ends on false, yet later typing is still reported: switching on is lasting. Doing it
        // twice must not report each change twice.
        scene.evaluate(
            "input.change = true; input.change = false; input.change = true; input.change = false");
        // A change by the page is not reported, nor was the 1 typed before the switch. The 6 and 7
        // give one entry each, with `stored` already up to date.
        scene.evaluate("stored = '5'");
        type(scene, "67");

        QCOMPARE(scene.evaluate("log"), "[56][567]");
    }

    void aPageMayCorrectTheTextOnEachChange()
    {
        Scene scene(formWith("BottomLineTextInput",
                             "change: true; onReturnChange: form.stored = Math.min(text, 50)"));
        scene.tap("input");
        // 7 stays, 78 becomes 50, and the 9 added to that makes a three-digit number, which
        // becomes 50 again. The correction must work from inside the change handler.
        type(scene, "789");

        QCOMPARE(scene.evaluate("input.text"), "50");
    }

    void nativeTextLaysOutItsFieldAndFreezes()
    {
        Scene scene("Item { width: 600; height: 400 }");
        NativeText text(*qmlEngine(scene.root()), 2);
        text.setWidth(400.9);
        text.setFontSize(40);
        text.setText("펠로라 PELORA");
        // Without a parent there is no laid-out field yet, so the height stays 0 despite the text.
        QCOMPARE(text.height(), 0);

        text.setParentItem(scene.root());
        QCOMPARE(text.field()->position(), QPointF());
        text.setBorderThickness(3);
        // Has no lasting effect: the height comes from two lines of the font plus 10. The width of
        // 400.9 is cut to 400.
        text.setHeight(5);
        const QFontMetricsF metrics(text.field()->property("font").value<QFont>());
        const qreal line = metrics.ascent() + metrics.descent();
        QCOMPARE(text.size(), QSizeF(400, int(2 * line + 10)));
        QCOMPARE(text.field()->position(), QPointF(3, 3));
        QCOMPARE(text.field()->size(), QSizeF(393, qRound((2 * line - 40) * 2)));

        // The anchor may lie after the active end, and the order must be kept rather than sorted.
        text.selectRange(5, 2);
        QCOMPARE(std::pair(text.selectionAnchorIndex(), text.selectionActiveIndex()), std::pair(5, 2));

        // Grabs a strip inside the first line, clear of the border, so the comparisons see the
        // text itself.
        const auto firstLine = [&] { return scene.window()->grabWindow().copy(10, 10, 300, 40); };
        const QImage before = firstLine();
        text.freeze();
        // While frozen, the old picture stays on screen although the text is already empty;
        // unfreezing reveals the change.
        text.setText("");
        QCOMPARE(firstLine(), before);
        text.unfreeze();
        QVERIFY(firstLine() != before);

        // Off the screen the field goes for good, and the wrapper stays harmless.
        const QPointer<QQuickItem> field = text.field();
        text.setParentItem(nullptr);
        QVERIFY(!text.field());
        // Deferred deletion normally waits for the event loop, so it is forced here to prove that
        // the field is really destroyed and not just forgotten.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!field);
        text.setParentItem(scene.root());
        text.setText("다시");
        text.freeze();
        QCOMPARE(text.selectionActiveIndex(), 0);
    }
};

QTEST_MAIN(StyledInputsTest)
#include "StyledInputsTest.moc"
