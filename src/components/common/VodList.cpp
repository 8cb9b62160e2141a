#include "components/common/VodList.h"

#include "services/APIService.h"
#include "utils/Alerts.h"
#include "utils/URLManager.h"

namespace {

constexpr int list_max = 20;

QString orderField(int sort_num)
{
    return sort_num == 0 ? "vodCoin" : sort_num == 1 ? "insertDateTime" : "takeVodWatch";
}

} // namespace

VodList::VodList(const QString &progressText, EntryPlace place, const VodListRenderer::Palette &palette)
    : ListComponent(progressText)
    , m_entry(std::move(place))
    , m_palette(palette)
{
    connect(&m_entry, &Entry::requestRunning, this, &VodList::setBusyIndicatorOver);
    connect(&m_entry, &VodEntry::granted, this, &VodList::goViewVod);
}

void VodList::init()
{
    URLManager::vod_list_data = nullptr;
    endEntry();
    requestVodListAPI();
}

void VodList::clickListHandler(int index)
{
    if (const VodListRenderer *card = m_listGroup1.at(index))
        m_entry.watchStart(card->channel_click());
}

void VodList::scrollHandler(int cardsReached)
{
    if (hasMore() && cardsReached >= m_listGroup1.count())
        setListToListGroup(m_now_page + 1);
}

void VodList::requestVodListAPI()
{
    setProgressView(true);
    // The place is that of the first load; a load after it, as a sort that the user picks, starts at the top.
    const auto failed = [this] {
        m_placeToReturnTo.reset();
        setProgressView(false);
    };
    requestList("mediaVod", {"search[orderBy][" + orderField(sort_num()) + ']', "DESC"},
                {this, &VodList::listResultHandler}, {this, failed});
}

void VodList::listResultHandler(const Value &answer)
{
    setProgressView(false);
    URLManager::vod_list_data = nullptr;
    removeListGroupElements();
    if (!APIService::isSuccess(answer)) {
        m_placeToReturnTo.reset();
        return Alerts::tellMessage(answer);
    }

    URLManager::vod_list_data = answer["array"];
    setVodList();
    setCurrentState(m_vod_collection.empty() ? State::notResult : State::normal);
    setListToListGroup(1);
    if (const std::optional<Place> place = std::exchange(m_placeToReturnTo, std::nullopt)) {
        while (m_now_page < place->page && hasMore())
            setListToListGroup(m_now_page + 1);
        showAtTop(std::clamp(place->topCard, 0, std::max(0, m_listGroup1.count() - 1)));
    }
}

void VodList::setVodList()
{
    m_vod_collection = URLManager::vod_list_data.values();
    std::erase_if(m_vod_collection, [this](const Value &vod) { return !vod.isRecord() || !isListed(vod); });
}

void VodList::removeListGroupElements()
{
    m_vod_collection.clear();
    m_listGroup1.reset();
    emit pageChanged();
}

void VodList::setListToListGroup(int page)
{
    m_now_page = page;
    const int first = list_max * (page - 1);
    const int end = std::min<int>(first + list_max, m_vod_collection.size());
    std::vector<VodListRenderer> cards;
    for (int index = first; index < end; ++index)
        cards.push_back(VodListRenderer::of(m_vod_collection[index], m_palette));
    m_listGroup1.insert(first, std::move(cards));
    emit pageChanged();
}
