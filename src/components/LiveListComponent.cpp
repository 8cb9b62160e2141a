/*
 * Pushes a room for the tapped channel, and runs `init()` again when an entry fails or another
 * sort order is chosen.
 */
#include "components/LiveListComponent.h"

#include "platform/ui/Page.h"

LiveListComponent::LiveListComponent(Page &parent_view)
    : LiveList("방송 목록을 불러오는 중입니다.", EntryPlace::onPage(parent_view))
    , m_parent_view(parent_view)
{
    connect(&entry(), &LiveEntry::failed, this, &LiveListComponent::init);
}

void LiveListComponent::orderByChangeHandler(int index)
{
    setSortNum(index);
    init();
}

void LiveListComponent::goViewLive(const ChannelRef &channel)
{
    entry().pushRoom(m_parent_view.navigator(), channel);
}
