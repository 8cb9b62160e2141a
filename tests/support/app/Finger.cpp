/*
 * Looks items up by walking the window's visible items from back to front, and acts on them with
 * synthetic mouse, key and input method events. Both the search by name and findControls run
 * through collect, which decides what counts as reachable. Actions given a name wait through
 * await, and a null from there makes them stop quietly, since the failure is already reported.
 */
#include "support/app/Finger.h"

#include "support/core/Testing.h"

#include <QInputMethodEvent>

namespace {

// A match by caption returns the text item itself, not the button around it.
bool goesBy(const QQuickItem *item, const QString &name)
{
    return item->objectName() == name
           || (item->inherits("QQuickText") && seen(item->property("text").toString()) == name);
}

void collect(QQuickItem *item, const std::function<bool(QQuickItem *)> &isSought, QList<QQuickItem *> &found)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    // What was collected so far is drawn beneath the scrim and cannot be reached. With an "OK" on
    // the page and another in an alert above the scrim, only the second remains.
    if (item->objectName() == "scrim")
        found.clear();
    if (isSought(item))
        found.append(item);

    QList<QQuickItem *> children = item->childItems();
    // Siblings are drawn by z and, where that is equal, in their own order; the stable sort keeps
    // to this, so the last item found is the frontmost.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem *child : children)
        collect(child, isSought, found);
}

void scrollIntoView(QQuickItem *item)
{
    for (QQuickItem *view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        // Measured anew for each enclosing view, as scrolling an inner one has moved the item. In
        // a view 500 high, an item from 620 to 660 gives a shift of 160, and one whose top is at
        // -30 gives -30.
        const QRectF rect = item->mapRectToItem(view, item->boundingRect());
        const qreal shift = rect.top() < 0 ? rect.top() : std::max(0.0, rect.bottom() - view->height());
        if (shift != 0)
            view->setProperty("contentY", view->property("contentY").toReal() + shift);
    }
}

} // namespace

Finger::Finger(QQuickWindow &window)
    : m_window(window)
{
}

QQuickItem *Finger::find(const QString &name) const
{
    const QList<QQuickItem *> found = findAll(name);
    return found.isEmpty() ? nullptr : found.last();
}

QList<QQuickItem *> Finger::findAll(const QString &name) const
{
    QList<QQuickItem *> found;
    collect(
        m_window.contentItem(), [&](QQuickItem *item) { return goesBy(item, name); }, found);
    return found;
}

QList<QQuickItem *> Finger::findControls() const
{
    const auto isControl = [this](QQuickItem *item) {
        const bool takesTaps = item->inherits("QQuickAbstractButton") || item->inherits("QQuickSlider")
                               || item->flags() & QQuickItem::ItemAcceptsInputMethod;
        // An item scrolled out of the window is visible to Qt, so its middle is checked against
        // the window's area too.
        return takesTaps && item->isEnabled() && QRect({}, m_window.size()).contains(middleOf(item));
    };
    QList<QQuickItem *> found;
    collect(m_window.contentItem(), isControl, found);
    return found;
}

QQuickItem *Finger::await(const QString &name) const
{
    QQuickItem *item = nullptr;
    const auto isReady = [&] {
        item = find(name);
        if (!item || !item->isEnabled())
            return false;
        // Drawing lays the window out, and may replace the item.
        m_window.grabWindow();
        item = find(name);
        return item != nullptr;
    };
    // When the wait gives up, item may still point to a disabled control, so it is handed out only
    // on success.
    return expect(isReady, "the screen shows " + name) ? item : nullptr;
}

void Finger::tap(const QString &name)
{
    tap(await(name));
}

void Finger::tap(QQuickItem *item)
{
    if (!item)
        return;
    scrollIntoView(item);
    // The middle is worked out after scrolling, which may have moved the item.
    QTest::mouseClick(&m_window, Qt::LeftButton, {}, middleOf(item));
    // The viewer menu opens under the pointer, and would hide if that left it.
    if (!sees("userPopup"))
        QTest::mouseMove(&m_window, QPoint(1, 1));
    settle();
}

void Finger::drag(const QString &name, QPointF distance)
{
    constexpr int steps = 10;
    constexpr int restMs = 300;
    QQuickItem *item = await(name);
    if (!item)
        return;
    const QPoint start = middleOf(item);
    // Turns stage units into window pixels; the subtraction drops the item's own position. At a
    // scale of 0.45 a distance of 100 becomes 45.
    const QPointF way = item->mapToScene(distance) - item->mapToScene({});
    QTest::mousePress(&m_window, Qt::LeftButton, {}, start);
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(&m_window, start + (way * step / steps).toPoint());
    // The delay only moves the event's time stamp on, so that the release is no flick.
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, start + way.toPoint(), restMs);
    settle();
}

void Finger::fill(const QString &input, const QString &text)
{
    tap(input);
    QTest::keySequence(&m_window, QKeySequence::SelectAll);
    pressKey(Qt::Key_Backspace);
    type(text);
}

void Finger::type(const QString &text)
{
    // A letter beyond the first plane comes whole, as an input method commits it.
    for (qsizetype at = 0; at < text.size(); at += text[at].isHighSurrogate() ? 2 : 1) {
        const QString letter = text.mid(at, text[at].isHighSurrogate() ? 2 : 1);
        if (letter[0].unicode() < 0x7F) {
            QTest::keyClick(&m_window, letter[0].toLatin1());
        } else if (QObject *input = m_window.focusObject()) {
            // Text is composed first and then committed, so the input passes through its
            // unfinished state too. Without a focused object the letter is dropped.
            QInputMethodEvent composing(letter, {});
            QCoreApplication::sendEvent(input, &composing);
            QInputMethodEvent composed;
            composed.setCommitString(letter);
            QCoreApplication::sendEvent(input, &composed);
        }
    }
}

void Finger::pressKey(Qt::Key key)
{
    QTest::keyClick(&m_window, key);
    settle();
}

QPoint Finger::middleOf(QQuickItem *item) const
{
    return item->mapToScene(item->boundingRect().center()).toPoint();
}
