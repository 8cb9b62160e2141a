/*
 * Keeps the number and its typed text together, whichever of them changes.
 */
#include "components/form/ViewerLimit.h"

void ViewerLimit::setValue(int value)
{
    m_value = value;
    m_text = value == 0 ? QString() : QString::number(value);
    emit changed();
}

void ViewerLimit::changeUserMax(const QString &text)
{
    // Compared as a double because `toInt` gives 0 for a number beyond int: 99999999999 is still
    // capped, to 500 by default.
    m_text = text.toDouble() > m_watchCommonLimit ? QString::number(m_watchCommonLimit) : text;
    m_value = m_text.toInt();
    emit changed();
}

void ViewerLimit::setWatchCommonLimit(int limit)
{
    m_watchCommonLimit = std::max(0, limit);
    emit changed();
}

void ViewerLimit::startAt(int storedLimit)
{
    m_storedLimit = std::max(0, storedLimit);
    setValue(m_storedLimit);
}
