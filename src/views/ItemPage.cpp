/*
 * Lists what the logged-in user holds and opens the store page of a chosen row; a guest is asked
 * to log in instead.
 */
#include "views/ItemPage.h"

#include "services/Shell.h"
#include "utils/Alerts.h"
#include "utils/GlobalFunctions.h"
#include "utils/URLManager.h"

ItemPage::ItemPage(PageStack &navigator)
    : PushedPage(navigator)
{
    refreshUserOnReturn();
}

void ItemPage::activated()
{
    if (!URLManager::isLoggedIn()) {
        Alerts::ask({Texts::loginFirst, Texts::login},
                    {this, [this] { navigator().pushView(PageId::LoginPage, leftSlide); }});
        return;
    }
    GlobalFunctions::requestUserInfoAPI();
    m_arrcol.reset(ItemList::rowsOf(URLManager::login_data));
}

void ItemPage::list_changeHandler(int index)
{
    const ItemList *row = m_arrcol.at(index);
    // An index without a row leaves the selection alone, and choosing the selected row again opens
    // nothing.
    if (!row || std::exchange(m_selectedIndex, index) == index)
        return;
    emit selectedIndexChanged();
    URLManager::openPage(row->storePage);
}
