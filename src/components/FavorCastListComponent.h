#pragma once

#include "components/common/FavorList.h"
#include "components/common/LiveRoom.h"

/// The bookmarked casters who are on air, listed inside the broadcast room; a tap switches the room to one.
class FavorCastListComponent : public FavorList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the room")

public:
    explicit FavorCastListComponent(LiveRoom &parent_view);

    void channelViewHandler(int index) override;

private:
    void goViewLive(const ChannelRef &channel) override;

    LiveRoom &m_parent_view;
};
