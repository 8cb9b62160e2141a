#pragma once

#include "components/common/VodList.h"

/// The list of the VOD tab; a tap pushes the broadcast room.
class VodListComponent : public VodList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the VOD page")

public:
    explicit VodListComponent(Page &parent_view);

    void init() override;
    Q_INVOKABLE void orderByChangeHandler(int index);

private:
    bool isListed(const Value &vod) const override;
    void goViewVod() override;

    Page &m_parent_view;
};
