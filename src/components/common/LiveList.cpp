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
        entry().enter(row->channel_click());
}

void LiveList::scrollHandler(int rowsReached)
{
    m_rowsReached = rowsReached;
    addLiveCollection();
}

void LiveList::showChannels(std::vector<ChannelRef> channels)
{
    m_list_timer.stop();
    setChannelList(std::move(channels));
    sortChannelList();
    m_live_collection.reset();

    if (m_live_total_collection.empty()) {
        m_placeToReturnTo.reset();
        setCurrentState(State::notResult);
        endLoad();
    }
    addLiveCollection();
}

void LiveList::setChannelList(std::vector<ChannelRef> channels)
{
    std::erase_if(channels, isHidden);
    for (const ChannelRef &channel : channels)
        channel->bannerUp = "N";
    m_live_total_collection = std::move(channels);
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
    const int rowsWanted = std::max(m_rowsReached, m_placeToReturnTo ? m_placeToReturnTo->rowsReached : 0);
    const bool isAtBottom = rowsWanted >= list_cnt;
    if (m_list_timer.isRunning())
        return;
    if (!isAtBottom || list_cnt == list_total())
        return endReturn();
    m_list_view = std::min(list_max, list_total() - list_cnt);
    m_list_timer.startRepeating(rowInterval);
    setPagingLiveList(true);
}

void LiveList::addRow()
{
    const int list_cnt = m_live_collection.count();
    m_live_collection.append(LiveListRenderer::of(m_live_total_collection[list_cnt]));
    if (list_cnt == 0) {
        setCurrentState(State::normal);
        endLoad();
    }
    if (--m_list_view == 0) {
        m_list_timer.stop();
        addLiveCollection();
    }
}

void LiveList::endReturn()
{
    const int list_cnt = m_live_collection.count();
    if (!m_placeToReturnTo || list_cnt == 0)
        return;
    showAtTop(std::min(std::exchange(m_placeToReturnTo, {})->topRow, list_cnt - 1));
}

void LiveList::setPagingLiveList(bool isOn)
{
    if (std::exchange(m_scrollsPageWise, isOn) != isOn)
        emit pagingChanged();
}
