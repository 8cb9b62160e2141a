/*
 * Holds the selected row of a form's field and lets the list pop-up change it through
 * `closeHandler`.
 */
#include "components/form/ChoiceList.h"

#include "utils/SharedObj.h"

ChoiceList::ChoiceList(QString title, QList<Option> rows)
    : m_title(std::move(title))
    , m_rows(std::move(rows))
{
}

void ChoiceList::select(int index)
{
    m_selectedIndex = index;
    emit changed();
}

void ChoiceList::setListClick()
{
    SharedObj::openMyAlertForList(m_title, m_rows, {this, &ChoiceList::closeHandler});
}

void ChoiceList::closeHandler(const PopupResult &result)
{
    if (!result.commit)
        return;
    // The pop-up answers with the row's `num`, which need not be its position, so it is looked up.
    select(positionOf(m_rows, &Option::num, result.data.toInt()));
    SharedObj::popupForList = nullptr;
}
