/*
 * Shows the favourites list with the filter kept from an earlier life of the page, and answers two
 * application-wide signals, one by closing the heart pop-up and one by opening the coin store.
 */
#include "views/FavorListPage.h"

#include "events/AppStage.h"
#include "platform/ui/PageStack.h"
#include "utils/SharedObj.h"
#include "utils/URLManager.h"

FavorListPage::FavorListPage(PageStack &navigator)
    : FirstPage(navigator)
{
    preinitialize();
    creationCompleteHandler();
}

void FavorListPage::preinitialize()
{
    // The broadcast room writes "broadcast" to the same global, so the page made last decides its
    // value.
    SharedObj::heartLocation = "favorite";
    connect(&AppStage::current(), &AppStage::closepopup, this, &FavorListPage::closePopupHandler);
}

void FavorListPage::creationCompleteHandler()
{
    connect(&AppStage::current(), &AppStage::orderHeartfavorite, this, &FavorListPage::orderHeartHandler);
    // On a first visit nothing is kept, the cast gives null and the list starts with its own
    // filter.
    if (const auto *kept = std::any_cast<Kept>(&navigator().top().kept))
        m_favorListComponent.orderByChangeHandler(int(kept->filter));
    m_favorListComponent.init();
}

std::any FavorListPage::keptState() const
{
    return Kept{m_favorListComponent.filter_type()};
}

void FavorListPage::closePopupHandler()
{
    SharedObj::closePopup(SharedObj::popupForHeart);
}

void FavorListPage::orderHeartHandler()
{
    URLManager::openPage("storeCoin");
}
