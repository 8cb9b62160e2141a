#include "Pages.h"

#include "views/ItemPage.h"

Page *makePage(PageId id, PageStack &navigator, const std::any &)
{
    switch (id) {
    case PageId::LiveListPage:
        return nullptr;
    case PageId::VodListPage:
        return nullptr;
    case PageId::FavorListPage:
        return nullptr;
    case PageId::BroadcastSettingPage:
        return nullptr;
    case PageId::SettingPage:
        return nullptr;
    case PageId::BroadcastingViewPage:
        return nullptr;
    case PageId::LoginPage:
        return nullptr;
    case PageId::AdultAuthPage:
        return nullptr;
    case PageId::MainNaviPage:
        return nullptr;
    case PageId::ItemPage:
        return new ItemPage(navigator);
    }
    Q_UNREACHABLE();
}
