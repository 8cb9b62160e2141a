/*
 * Loads the live list as soon as connection and login allow it. Activation, a new connection and a
 * refused automatic login go through resetList(), which also settles the sort; a completed login
 * loads the component directly. Sort and place survive in the stack entry's `kept` or in the data
 * handed over.
 */
#include "views/LiveListPage.h"

#include "services/AppService.h"
#include "services/Shell.h"
#include "utils/GlobalVars.h"
#include "utils/SharedObj.h"
#include "utils/Texts.h"
#include "utils/URLManager.h"

LiveListPage::LiveListPage(PageStack &navigator, const std::any &data)
    : FirstPage(navigator)
{
    GlobalVars::vars.page_index = Tab::live;
    URLManager::channel_now_data = nullptr;

    const Shell *shell = &Shell::current();
    if (shell->isStartingUp())
        SharedObj::nativeProDigStart(Texts::loading, this);
    connect(shell, &Shell::startUpEnded, this, [this] { SharedObj::nativeProDigEnd(this); });
    connect(shell, &Shell::autoLoginComp, &m_liveListComponent, &LiveListComponent::init);
    connect(shell, &Shell::autoLoginRefused, this, [this] { resetList(); });
    connect(&AppService::getApp(), &AppConnection::appNcSuccess, this, [this] {
        // Only a list that was waiting for the connection is loaded here; a reconnection leaves
        // others as they are.
        if (m_liveListComponent.awaitsConnection())
            resetList(&ChannelList::initOnConnection);
    });

    // The page is made for the top of its stack, which is new when the page goes over another live list.
    const std::any &left = navigator.top().kept.has_value() ? navigator.top().kept : data;
    if (const auto *kept = std::any_cast<Kept>(&left)) {
        m_liveListComponent.setSortNum(kept->sort_num);
        // Restored with the sort, or the next resetList() would put the environment's sort over
        // it.
        m_init_on = kept->init_on;
        m_liveListComponent.returnTo(kept->place);
    }
}

void LiveListPage::activated()
{
    FirstPage::activated();
    if (AppService::getApp().isConnected())
        resetList();
    else if (!Shell::current().isStartingUp() && !URLManager::version_data.isNull())
        AppService::connect();
}

std::any LiveListPage::keptState() const
{
    return Kept{m_liveListComponent.sort_num(), m_init_on, m_liveListComponent.place()};
}

void LiveListPage::openMainNavi()
{
    navigator().pushView(PageId::MainNaviPage, upSlide);
}

void LiveListPage::sortFilterChange(int index)
{
    m_init_on = true;
    m_liveListComponent.orderByChangeHandler(index);
}

void LiveListPage::resetList(void (ChannelList::*load)())
{
    const Shell &shell = Shell::current();
    // Loading waits for the login's outcome, as autoLoginComp and autoLoginRefused each start it
    // again.
    if (shell.isStartingUp() && shell.isAutoLoginPending())
        return;
    // While sort_data is null the flag stays untouched, so the sort is still taken later. If it
    // then holds 2, the list starts with 2; once the user picks 0, further resets keep 0.
    if (!URLManager::sort_data.isNull() && !std::exchange(m_init_on, true))
        m_liveListComponent.setSortNum(URLManager::sort_data["live"].toInt());
    (m_liveListComponent.*load)();
}
