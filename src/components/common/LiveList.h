#pragma once

#include "components/common/ChannelList.h"
#include "components/list/LiveListRenderer.h"
#include "platform/core/Timer.h"

/// The channels that the user may see, sorted, and shown in batches as he scrolls.
class LiveList : public ChannelList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a page")
    /// From the start of a batch until the user next moves the list, it comes to rest on a whole row.
    Q_PROPERTY(bool scrollsPageWise READ scrollsPageWise NOTIFY pagingChanged)

public:
    /// Where the user has scrolled to: the row at the top, and how many rows are within reach.
    struct Place {
        int topRow = 0;
        int rowsReached = 0;
    };

    Rows *rows() override { return &m_live_collection; }
    bool scrollsPageWise() const { return m_scrollsPageWise; }

    Q_INVOKABLE void clickListHandler(int index);
    /// The view tells how many rows would fit above its lower edge; at the bottom the next batch starts.
    Q_INVOKABLE void scrollHandler(int rowsReached);
    Q_INVOKABLE void touchHandler() { setPagingLiveList(false); }
    Q_INVOKABLE void topRowHandler(int row) { m_topRow = row; }

    Place place() const { return {m_topRow, m_rowsReached}; }
    /// The next load adds the rows up to that place and then has the view show it.
    void returnTo(Place place) { m_placeToReturnTo = place; }

signals:
    void pagingChanged();

protected:
    LiveList(const QString &progressText, EntryPlace place);

private:
    void showChannels(std::vector<ChannelRef> channels) override;
    /// Keeps those that the user may see.
    void setChannelList(std::vector<ChannelRef> channels);
    void sortChannelList();
    void addLiveCollection();
    void addRow();
    /// Once the rows reach the place to return to, or there are no more.
    void endReturn();
    void setPagingLiveList(bool isOn);
    int list_total() const { return int(m_live_total_collection.size()); }

    std::vector<ChannelRef> m_live_total_collection;
    RowModel<LiveListRenderer> m_live_collection;
    Timer m_list_timer{[this] { addRow(); }};
    /// The rows that the running batch has yet to add.
    int m_list_view = 0;
    int m_rowsReached = 0;
    int m_topRow = 0;
    std::optional<Place> m_placeToReturnTo;
    bool m_scrollsPageWise = false;
};
