#include "components/common/FavorList.h"

#include "utils/URLManager.h"

FavorList::FavorList(const QString &progressText, EntryPlace place)
    : ChannelList(
        progressText, std::move(place),
        {"needCoinPurchase", "block", "wrongId", "wrongCoin", "needLogin", "needAdult", "needPw", "wrongPw"})
{
}

void FavorList::channelViewHandler(int index)
{
    if (const FavorListRenderer *row = rowAt(index); row && row->channelInfo)
        entry().enter(row->channel_click());
}

void FavorList::setFilter(Filter filter)
{
    m_filter_type = filter;
    if (!m_bookmarks)
        return;
    std::vector<FavorListRenderer> rows = filteredRows();
    const auto sort_field_name = [this](const FavorListRenderer &row) {
        return row.channelInfo ? std::optional(sortKey(*row.channelInfo)) : std::nullopt;
    };
    std::ranges::stable_sort(rows, std::greater(), sort_field_name);
    m_live_collection.reset(std::move(rows));
    setListState();
}

void FavorList::removeAllRows()
{
    m_bookmarks.reset();
    m_live_collection.reset();
}

void FavorList::showChannels(std::vector<ChannelRef> channels)
{
    QHash<QString, ChannelRef> channelOfCaster;
    for (const ChannelRef &channel : channels)
        channelOfCaster[channel->casterId] = channel;
    channelOfCaster.remove({});

    m_bookmarks.emplace();
    if (URLManager::login_data["id"].isTruthy()) {
        for (const Value &bookmark : URLManager::bookmark_data.values()) {
            const ChannelRef channel = channelOfCaster.value(bookmark["toUserId"].toText());
            m_bookmarks->push_back(FavorListRenderer::of(bookmark, channel));
        }
    }
    m_live_collection.reset(filteredRows());
    endLoad();
    setListState();
}

std::vector<FavorListRenderer> FavorList::filteredRows() const
{
    std::vector<FavorListRenderer> rows = *m_bookmarks;
    if (m_filter_type != Filter::all)
        std::erase_if(rows, [this](const auto &row) { return row.onAir != (m_filter_type == Filter::on); });
    return rows;
}

void FavorList::setListState()
{
    setCurrentState(m_live_collection.count() == 0 ? State::notResult : State::normal);
}
