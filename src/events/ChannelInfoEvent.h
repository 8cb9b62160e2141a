#pragma once

#include "channel/ChannelInfo.h"

/// What a row tells its list: its `channel_click()` when it is chosen, or its `channel_delete()`.
struct ChannelInfoEvent {
    /// The chosen channel, or for a recording its record in `vodInfo`.
    ChannelRef channelInfo;
    Value vodInfo;
    /// The caster whose bookmark is to go, or the key of a menu entry.
    QString casterId;
};
