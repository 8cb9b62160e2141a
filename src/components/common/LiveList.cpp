#include "components/common/LiveList.h"

#include "components/common/AdultDisplay.h"
#include "utils/URLManager.h"

namespace {

constexpr int list_max = 10;
constexpr Milliseconds rowInterval = 1ms;

bool isHidden(const ChannelRef &channel)
{
    const ChannelRef &watched = URLManager::channel_now_data;
    return (watched && watched->idx == channel->idx)
           || (channel->isAdult == "Y" && !AdultDisplay::isAllowed());
}

} // namespace

LiveList::LiveList(const QString &progressText, EntryPlace place)
    : ChannelList(progressText, std::move(place), {"needCoinPurchase"})
{
}

void LiveList::clickListHandler(int index)
{
    if (const LiveListRenderer *row = m_live_collection.at(index))
        entry().enter(row->channelInfo);
}

void LiveList::scrollHandler(int rowsReached)
{
    m_rowsReached = rowsReached;
    addLiveCollection();
}

void LiveList::showChannels(std::vector<ChannelRef> channels)
{
    m_list_timer.stop();
    std::erase_if(channels, isHidden);
    for (const ChannelRef &channel : channels)
        channel->bannerUp = "N";
    m_live_total_collection = std::move(channels);
    sortChannelList();
    m_live_collection.reset();

    if (m_live_total_collection.empty()) {
        setCurrentState(State::notResult);
        endLoad();
    }
    addLiveCollection();
}

void LiveList::sortChannelList()
{
    std::ranges::stable_sort(m_live_total_collection, std::greater(), [this](const ChannelRef &channel) {
        return std::pair<const QString &, double>(channel->listUp, sortKey(*channel));
    });
}

void LiveList::addLiveCollection()
{
    const int list_cnt = m_live_collection.count();
    const bool isAtBottom = m_rowsReached >= list_cnt;
    if (isAtBottom && list_cnt < std::ssize(m_live_total_collection) && !m_list_timer.isRunning())
        m_list_timer.startRepeating(rowInterval);
}

void LiveList::addRow()
{
    const int list_cnt = m_live_collection.count() + 1;
    m_live_collection.append(LiveListRenderer::of(m_live_total_collection[list_cnt - 1]));
    if (list_cnt == 1) {
        setCurrentState(State::normal);
        endLoad();
    }
    if (list_cnt % list_max == 0 || list_cnt == std::ssize(m_live_total_collection)) {
        m_list_timer.stop();
        addLiveCollection();
    }
}
