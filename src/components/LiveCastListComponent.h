#pragma once

#include "components/common/LiveList.h"
#include "components/common/LiveRoom.h"

/// The other channels, listed inside the broadcast room; a tap switches the room to one.
class LiveCastListComponent : public LiveList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the room")
    Q_PROPERTY(QString iconCache READ iconCache CONSTANT)

public:
    explicit LiveCastListComponent(LiveRoom &parent_view);

    /// The name of the picture cache that its rows share.
    static QString iconCache() { return "LiveCastListRenderer"; }

private:
    void goViewLive(const ChannelRef &channel) override;

    LiveRoom &m_parent_view;
};
