/*
 * Keeps the rows, so that a picked index leads back to its option.
 */
#include "components/popup/listSelectPopUp.h"

listSelectPopUp::listSelectPopUp(const QString &title, const QList<Option> &dataProvider)
    : Popup({.maximumWidth = 900, .minimumHeight = 300})
    , m_title(title)
    , m_dataProvider(dataProvider)
{
}

void listSelectPopUp::pick(int index)
{
    // value() yields a default Option for an index outside the list.
    close(true, m_dataProvider.value(index).num);
}
