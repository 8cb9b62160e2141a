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

public:
    Rows *rows() override { return &m_live_collection; }

    Q_INVOKABLE void clickListHandler(int index);
    /// The view tells how many rows would fit above its lower edge; at the bottom the next batch starts.
    Q_INVOKABLE void scrollHandler(int rowsReached);

protected:
    LiveList(const QString &progressText, EntryPlace place);

private:
    void showChannels(std::vector<ChannelRef> channels) override;
    void sortChannelList();
    void addLiveCollection();
    void addRow();

    std::vector<ChannelRef> m_live_total_collection;
    RowModel<LiveListRenderer> m_live_collection;
    Timer m_list_timer{[this] { addRow(); }};
    int m_rowsReached = 0;
};
