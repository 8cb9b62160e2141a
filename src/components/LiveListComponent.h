#pragma once

#include "components/common/LiveList.h"

/// The list of the live tab; a tap pushes the broadcast room.
class LiveListComponent : public LiveList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the live page")

public:
    explicit LiveListComponent(Page &parent_view);

    Q_INVOKABLE void orderByChangeHandler(int index);

private:
    void goViewLive(const ChannelRef &channel) override;

    Page &m_parent_view;
};
