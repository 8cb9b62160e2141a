#pragma once

#include "channel/ChannelInfo.h"
#include "platform/core/Callback.h"

class PageStack;

/// What the room's live and favourites lists need of it to switch its channel in place.
class LiveRoom
{
public:
    virtual bool hasLeft() const = 0;
    virtual PageStack &pageStack() const = 0;
    /// Sets `live_change` and has the chat panel `detach()`. Once its player has closed, the room clears the
    /// mark and calls `stopLive`: that of the latest request only, so that one switch is completed.
    virtual void leaveChannel(Callback<> stopLive) = 0;
    virtual void setChannelInfo(const ChannelRef &channelInfo) = 0;
    virtual void initBroadcastingView() = 0;

protected:
    ~LiveRoom() = default;
};
