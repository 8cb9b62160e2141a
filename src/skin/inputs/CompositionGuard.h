#pragma once

#include <QPointer>
#include <QQuickItem>

/// An input method holds the Hangul syllable being composed outside the input's text. The guard commits it
/// on any press and on Enter, before the event is delivered, so that a handler reads all that was typed.
class CompositionGuard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// A `TextInput` or a `TextEdit`.
    Q_PROPERTY(QQuickItem *input READ input WRITE setInput REQUIRED)

public:
    QQuickItem *input() const { return m_input; }
    void setInput(QQuickItem *input);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindow(QQuickWindow *window);
    QString composedText() const;
    void commit();

    QPointer<QQuickItem> m_input;
};
