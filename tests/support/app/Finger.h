#pragma once

#include <QQuickItem>
#include <QQuickWindow>

/// Uses a window as a person would, with real pointer and key events. A control is named by the text that
/// it shows or by its `objectName`, and only what is not behind an alert, the spinner or a pop-up counts.
/// Each action waits for its control; if that never shows, the test fails and later actions do nothing.
class Finger
{
public:
    explicit Finger(QQuickWindow &window);

    /// The frontmost such control, without waiting; null when there is none.
    QQuickItem *find(const QString &name) const;
    /// From back to front, which in a list is the order in which its rows were made.
    QList<QQuickItem *> findAll(const QString &name) const;
    /// The buttons, sliders and inputs on screen that are enabled.
    QList<QQuickItem *> findControls() const;
    bool sees(const QString &name) const { return find(name) != nullptr; }
    QQuickItem *await(const QString &name) const;

    /// Scrolls the control into view first, if it is made but out of sight.
    void tap(const QString &name);
    void tap(QQuickItem *item);
    /// Presses at the control's middle, moves by that many units of the stage, rests and lets go.
    void drag(const QString &name, QPointF distance);

    /// Taps the input and types over what it holds. Hangul comes the way an input method delivers it.
    void fill(const QString &input, const QString &text);
    void type(const QString &text);
    void pressKey(Qt::Key key);

private:
    QPoint middleOf(QQuickItem *item) const;

    QQuickWindow &m_window;
};
