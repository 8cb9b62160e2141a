/*
 * Turns a tap in the room's list into a switch of that room, except for the channel already being
 * watched, which only gets a message.
 */
#include "components/FavorCastListComponent.h"

#include "utils/Alerts.h"
#include "utils/URLManager.h"

FavorCastListComponent::FavorCastListComponent(LiveRoom &parent_view)
    : FavorList({}, EntryPlace::inRoom(parent_view))
    , m_parent_view(parent_view)
{
}

void FavorCastListComponent::channelViewHandler(int index)
{
    const FavorListRenderer *row = rowAt(index);
    const ChannelRef &watched = URLManager::channel_now_data;
    // A missing row, a row without channel info or no current channel goes on to the base handler.
    if (row && row->channelInfo && watched && row->channelInfo->idx == watched->idx)
        Alerts::tell("시청 중인 채널입니다.");
    else
        FavorList::channelViewHandler(index);
}

void FavorCastListComponent::goViewLive(const ChannelRef &channel)
{
    entry().switchRoom(m_parent_view, channel);
}
