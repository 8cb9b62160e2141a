#include "views/FavorListPage.h"

#include "events/AppStage.h"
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
    SharedObj::heartLocation = "favorite";
    connect(&AppStage::current(), &AppStage::closepopup, this, &FavorListPage::closePopupHandler);
}

void FavorListPage::creationCompleteHandler()
{
    connect(&AppStage::current(), &AppStage::orderHeartfavorite, this, &FavorListPage::orderHeartHandler);
    m_favorListComponent.init();
}

void FavorListPage::closePopupHandler()
{
    SharedObj::closePopup(SharedObj::popupForHeart);
}

void FavorListPage::orderHeartHandler()
{
    URLManager::openPage("storeCoin");
}
