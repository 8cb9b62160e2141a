#pragma once

#include "components/common/FavorList.h"

/// The list of the favourites tab: it pushes the broadcast room, removes bookmarks and gives hearts.
class FavorListComponent : public FavorList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the favourites page")
    Q_PROPERTY(int filterIndex READ filterIndex NOTIFY filterChanged)
    /// The row that shows its overlay, or -1.
    Q_PROPERTY(int selectedIndex MEMBER m_selectedIndex NOTIFY selectedIndexChanged)

public:
    explicit FavorListComponent(Page &parent_view);

    int filterIndex() const { return int(filter_type()); }
    Q_INVOKABLE void orderByChangeHandler(int index);
    Q_INVOKABLE void changeSelectedIndexHandler();
    Q_INVOKABLE void channelDeleteHandler(int index);
    Q_INVOKABLE void presentHandler(int index);

signals:
    void filterChanged();
    void selectedIndexChanged();

private:
    void goViewLive(const ChannelRef &channel) override;
    void removeBookmark(const Value &temp_casterIdx);
    void rebuild();

    Page &m_parent_view;
    int m_selectedIndex = -1;
};
