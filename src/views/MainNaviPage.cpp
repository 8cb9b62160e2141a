/*
 * Fills the live tab's menu with a fixed set of rows and routes a click on one by its text link.
 * The click goes from the row's index to the row's own event, and the link in that event decides
 * between popping the stack, the account header, a web page and another tab.
 */
#include "views/MainNaviPage.h"

#include "services/Shell.h"
#include "utils/GlobalFunctions.h"
#include "utils/SourceData.h"
#include "utils/Texts.h"
#include "utils/URLManager.h"

namespace {

// A row whose link reaches the last branch of the click handler needs an entry here, since a
// missing key yields a default index and no error.
const QHash<QString, Tab::Index> tabsByLink{
    {"vod", Tab::vod},
    {"favor", Tab::favor},
    {"broSet", Tab::cast},
    {"app", Tab::settings},
};

} // namespace

MainNaviPage::MainNaviPage(PageStack &navigator)
    : PushedPage(navigator)
    , m_header(navigator)
{
    m_entries.reset({
        {"live", SourceData::menuLiveBtn, "라이브 방송"},
        {"vod", SourceData::menuVodBtn, "VOD 다시보기"},
        {"favor", SourceData::menuFavorBtn, "즐겨찾기"},
        {"broSet", SourceData::menuCastBtn, "방송 하기"},
        {"item", SourceData::menuItemBtn, Texts::buyItems},
        {"mobile", SourceData::menuMypageBtn, "마이페이지"},
        {"app", SourceData::menuSetBtn, "앱 설정"},
    });
    refreshUserOnReturn();
}

void MainNaviPage::activated()
{
    if (URLManager::isLoggedIn())
        GlobalFunctions::requestUserInfoAPI();
}

void MainNaviPage::goBack()
{
    navigator().popToFirstView(downSlide);
}

void MainNaviPage::channel_click(int index)
{
    NaviList entry = *m_entries.at(index);
    entry.bg = true;
    m_entries.replace(index, entry);
    listClickHandler(entry.channel_click());
}

void MainNaviPage::listClickHandler(const ChannelInfoEvent &event)
{
    const QString &link = event.casterId;
    if (link == "live") {
        navigator().popToFirstView();
    } else if (link == "item") {
        m_header.moveItemPage();
    } else if (link == "mobile") {
        URLManager::openPage("userInfo");
    } else {
        // The menu is popped before the tab changes, so it no longer lies on this stack. "favor",
        // for instance, pops the menu and then selects Tab::favor.
        navigator().popView();
        Shell::current().tabs().setSelectedIndex(tabsByLink[link]);
    }
}
