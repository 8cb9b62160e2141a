/*
 * Sets the default label and decides what a confirmed pop-up returns.
 */
#include "components/popup/MyPopupComponent.h"

#include "utils/Texts.h"

MyPopupComponent::MyPopupComponent(const QString &message, State state)
    : Popup({.maximumWidth = 600, .minimumHeight = 150})
    , m_message(message)
    , m_state(state)
    , m_labelText(Texts::confirm)
{
}

void MyPopupComponent::confirm()
{
    // Turns a null input into an empty, non-null text.
    if (hasInput())
        close(true, m_inputNum.isEmpty() ? "" : m_inputNum);
    else
        close(true);
}
