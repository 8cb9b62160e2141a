/*
 * Turns a page id into a new page object, handing on the caller's data to the pages that take it.
 */
#include "Pages.h"

#include "views/AdultAuthPage.h"
#include "views/BroadcastSettingPage.h"
#include "views/BroadcastingViewPage.h"
#include "views/FavorListPage.h"
#include "views/ItemPage.h"
#include "views/LiveListPage.h"
#include "views/LoginPage.h"
#include "views/MainNaviPage.h"
#include "views/SettingPage.h"
#include "views/VodListPage.h"

// Only the live list, the broadcasting view and the login page receive `data`; for the others it
// is dropped. The page comes from a plain `new`, so the caller has to see to its lifetime.
Page *makePage(PageId id, PageStack &navigator, const std::any &data)
{
    switch (id) {
    case PageId::LiveListPage:
        return new LiveListPage(navigator, data);
    case PageId::VodListPage:
        return new VodListPage(navigator);
    case PageId::FavorListPage:
        return new FavorListPage(navigator);
    case PageId::BroadcastSettingPage:
        return new BroadcastSettingPage(navigator);
    case PageId::SettingPage:
        return new SettingPage(navigator);
    case PageId::BroadcastingViewPage:
        return new BroadcastingViewPage(navigator, data);
    case PageId::LoginPage:
        return new LoginPage(navigator, data);
    case PageId::AdultAuthPage:
        return new AdultAuthPage(navigator);
    case PageId::MainNaviPage:
        return new MainNaviPage(navigator);
    case PageId::ItemPage:
        return new ItemPage(navigator);
    }
    // Each case returns, so only an id without a case gets here, which is undefined behaviour. A
    // new `PageId` therefore needs its case above.
    Q_UNREACHABLE();
}
