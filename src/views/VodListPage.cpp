/*
 * Starts the VOD list from the sort and place kept on the stack's top entry, which must be set
 * before init runs.
 */
#include "views/VodListPage.h"

#include "platform/ui/PageStack.h"

VodListPage::VodListPage(PageStack &navigator)
    : FirstPage(navigator)
{
    // The pointer form of any_cast gives null when nothing was kept.
    if (const auto *kept = std::any_cast<Kept>(&navigator.top().kept)) {
        m_vodListComponent.setSortNum(kept->sort_num);
        m_vodListComponent.returnTo(kept->place);
    }
    m_vodListComponent.init();
}

std::any VodListPage::keptState() const
{
    return Kept{m_vodListComponent.sort_num(), m_vodListComponent.place()};
}
