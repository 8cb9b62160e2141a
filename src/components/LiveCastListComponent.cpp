#include "components/LiveCastListComponent.h"

#include "platform/ui/Stage.h"

LiveCastListComponent::LiveCastListComponent(LiveRoom &parent_view)
    : LiveList({}, EntryPlace::inRoom(parent_view))
    , m_parent_view(parent_view)
{
    // The thumbnails share the line with a playing stream.
    Stage::current().pictures().cache(iconCache()).setMaxActiveRequests(1);
}

void LiveCastListComponent::goViewLive(const ChannelRef &channel)
{
    entry().switchRoom(m_parent_view, channel);
}
