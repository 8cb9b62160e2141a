/*
 * Offers more recordings by the uploader of the one now playing, and resets the room's player for
 * a tap.
 */
#include "components/VodCastListComponent.h"

#include "components/common/AdultDisplay.h"
#include "utils/URLManager.h"

VodCastListComponent::VodCastListComponent(VodRoom &parent_view)
    : VodList({}, EntryPlace::inRoom(parent_view), {.free = {0xFFF4E9}, .lock = {0xCCCCCC}})
    , m_parent_view(parent_view)
{
}

bool VodCastListComponent::isListed(const Value &vod) const
{
    // Read afresh on each call, so the recording left out follows the one being played.
    const Value &playing = URLManager::vod_now_data;
    return vod["userId"].looselyEquals(playing["userId"]) && !vod["code"].looselyEquals(playing["code"])
           && (vod["adultYN"] != "Y" || AdultDisplay::isAllowedAsVerified());
}

void VodCastListComponent::goViewVod()
{
    m_parent_view.resetVodPlayer();
}
