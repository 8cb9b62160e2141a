#pragma once

#include "platform/ui/Popup.h"

/// A message with buttons, and in its state `pwd` the prompt for a channel's password.
class MyPopupComponent : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by SharedObj")
    Q_PROPERTY(QString message MEMBER m_message CONSTANT)
    /// Carried for openers to come: none sets it, and the layout does not show it.
    Q_PROPERTY(QString title MEMBER m_title NOTIFY titleChanged)
    Q_PROPERTY(bool hasInput READ hasInput CONSTANT)
    Q_PROPERTY(bool hasConfirm READ hasConfirm CONSTANT)
    Q_PROPERTY(bool hasCancel READ hasCancel CONSTANT)
    Q_PROPERTY(QString labelText MEMBER m_labelText CONSTANT)
    Q_PROPERTY(QString inputNum MEMBER m_inputNum NOTIFY inputNumChanged)

public:
    /// `one` and `two` are the number of buttons.
    enum class State { nothing, one, two, pwd };

    explicit MyPopupComponent(const QString &message, State state = State::nothing);

    bool hasInput() const { return m_state == State::pwd; }
    bool hasConfirm() const { return m_state != State::nothing; }
    bool hasCancel() const { return m_state == State::two || hasInput(); }

    Q_INVOKABLE void confirm();

signals:
    void titleChanged();
    void inputNumChanged();

private:
    QString m_message;
    QString m_title;
    State m_state;
    QString m_labelText;
    QString m_inputNum;
};
