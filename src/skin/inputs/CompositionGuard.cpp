/*
 * Filters the events of the window that holds the input and, on a press or Enter, first pushes
 * pending composed text into the input. setInput also listens for a change of window, since the
 * input may have none yet.
 */
#include "skin/inputs/CompositionGuard.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickWindow>

namespace {

bool endsComposition(const QEvent &event)
{
    if (event.type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent &>(event).key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::TouchBegin;
}

} // namespace

void CompositionGuard::setInput(QQuickItem *input)
{
    m_input = input;
    connect(input, &QQuickItem::windowChanged, this, &CompositionGuard::watchWindow);
    watchWindow(input->window());
}

void CompositionGuard::watchWindow(QQuickWindow *window)
{
    if (window)
        window->installEventFilter(this);
}

bool CompositionGuard::eventFilter(QObject *, QEvent *event)
{
    if (endsComposition(*event) && !composedText().isEmpty())
        commit();
    // The event goes on to its target in every case.
    return false;
}

QString CompositionGuard::composedText() const
{
    return m_input ? m_input->property("preeditText").toString() : QString();
}

void CompositionGuard::commit()
{
    QGuiApplication::inputMethod()->commit();

    // Not every input method answers that request.
    if (const QString syllable = composedText(); !syllable.isEmpty()) {
        // Reset drops the pending text, so that sending the saved copy does not enter it twice.
        QGuiApplication::inputMethod()->reset();
        QInputMethodEvent event;
        event.setCommitString(syllable);
        QCoreApplication::sendEvent(m_input, &event);
    }
}
