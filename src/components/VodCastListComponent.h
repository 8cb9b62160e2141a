#pragma once

#include "components/common/VodList.h"
#include "components/common/VodRoom.h"

/// The uploader's other recordings, listed under the room's player; a tap plays one in its place.
/// The entry stays under way until the room has restarted play and calls `endEntry()`.
class VodCastListComponent : public VodList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the room")

public:
    explicit VodCastListComponent(VodRoom &parent_view);

private:
    bool isListed(const Value &vod) const override;
    void goViewVod() override;

    VodRoom &m_parent_view;
};
