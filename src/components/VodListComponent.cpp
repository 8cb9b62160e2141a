/*
 * Lists recordings on a page and opens the tapped one by pushing the broadcast page with the
 * shared `vod_now_data`.
 */
#include "components/VodListComponent.h"

#include "components/common/AdultDisplay.h"
#include "services/Shell.h"
#include "utils/URLManager.h"

VodListComponent::VodListComponent(Page &parent_view)
    : VodList("VOD 목록을 불러오는 중입니다.", EntryPlace::onPage(parent_view),
              {.free = {0xFFF4E2, 0xFFAB50}, .lock = {0xFFFFFF, 0xD8D8D8}})
    , m_parent_view(parent_view)
{
}

void VodListComponent::init()
{
    // Cleared first, so no earlier recording still counts as the current one.
    URLManager::vod_now_data = nullptr;
    VodList::init();
}

void VodListComponent::orderByChangeHandler(int index)
{
    setSortNum(index);
    requestVodListAPI();
}

bool VodListComponent::isListed(const Value &vod) const
{
    return vod["adultYN"] != "Y" || AdultDisplay::isAllowed();
}

void VodListComponent::goViewVod()
{
    m_parent_view.navigator().pushView(PageId::BroadcastingViewPage, URLManager::vod_now_data);
    // The push completes the entry here, so it ends without waiting for the room.
    endEntry();
}
