#pragma once

#include "components/common/ChannelList.h"
#include "components/list/FavorListRenderer.h"

/// The user's bookmarks, each with the channel on which its caster was on air at the last load.
class FavorList : public ChannelList
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// In the order of the filter bar.
    enum class Filter { on, off, all };

    Rows *rows() override { return &m_live_collection; }
    Filter filter_type() const { return m_filter_type; }

    /// Enters the channel of that row, if it has one.
    Q_INVOKABLE virtual void channelViewHandler(int index);

protected:
    FavorList(const QString &progressText, EntryPlace place);

    const FavorListRenderer *rowAt(int index) const { return m_live_collection.at(index); }
    /// Also sorts the rows by `sort_num`, until the next load.
    void setFilter(Filter filter);
    void removeAllRows();

private:
    void showChannels(std::vector<ChannelRef> channels) override;
    std::vector<FavorListRenderer> filteredRows() const;
    void setListState();

    /// Unset until a load has built them.
    std::optional<std::vector<FavorListRenderer>> m_bookmarks;
    RowModel<FavorListRenderer> m_live_collection;
    Filter m_filter_type = Filter::on;
};
