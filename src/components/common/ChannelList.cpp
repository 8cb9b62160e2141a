/*
 * Loads a list of channels in two steps: first the partner's live entries, then the application
 * server's directory. parsingChennelList() joins the two, and showChannels() receives the result.
 * `m_req_on` is held from the first request until endLoad(), so a subclass must call endLoad()
 * when it has taken the channels, or no later load can start. A missing connection leads to
 * lackConnection(), which starts one only for a load that was asked for.
 */
#include "components/common/ChannelList.h"

#include "configure/Config.h"
#include "services/APIService.h"
#include "services/AppService.h"
#include "utils/Alerts.h"
#include "utils/URLManager.h"

#include <cmath>

ChannelList::ChannelList(const QString &progressText, EntryPlace place, QStringList storeCodes)
    : ListComponent(progressText)
    , m_entry(std::move(place), std::move(storeCodes))
{
    connect(&m_entry, &Entry::requestRunning, this, &ChannelList::setBusyIndicatorOver);
    connect(&m_entry, &LiveEntry::granted, this, &ChannelList::goViewLive);
}

void ChannelList::init()
{
    load(Load::Asked);
}

void ChannelList::initOnConnection()
{
    m_awaitsConnection = false;
    load(Load::OnConnection);
}

void ChannelList::load(Load kind)
{
    URLManager::channel_list_data = nullptr;
    m_entry.enter_view_on = false;
    // A load under way keeps its kind, because the call below will not start another.
    if (!m_req_on)
        m_load = kind;
    requestChannelListAPI();
}

void ChannelList::requestChannelListAPI()
{
    if (std::exchange(m_req_on, true))
        return;
    // Cleared at the start of an asked load; lackConnection() sets it again if the server is still
    // down.
    if (m_load == Load::Asked)
        m_awaitsConnection = false;
    setProgressView(true);
    requestList("mediaLive", {"search[limit][offset]", 0}, {this, &ChannelList::requestDirectory},
                {this, &ChannelList::endLoad});
}

void ChannelList::endLoad()
{
    m_req_on = false;
    // A subclass may call requestChannelListAPI() directly, without load(), and that then counts
    // as asked for.
    m_load = Load::Asked;
    setProgressView(false);
}

void ChannelList::requestDirectory(const Value &answer)
{
    if (!APIService::isSuccess(answer)) {
        Alerts::tellMessage(answer);
        return endLoad();
    }
    m_api_list = answer["object"];
    if (!AppService::getApp().isConnected())
        return lackConnection();

    const auto onDirectory = [this](const Value &directory) {
        URLManager::channel_list_data = directory;
        showChannels(parsingChennelList());
    };
    AppService::getChannelList({{this, onDirectory}, {this, [this](const Value &) { lackConnection(); }}});
}

void ChannelList::lackConnection()
{
    // The reload that a connection brings about must not bring about the next connection.
    if (m_load == Load::Asked && !AppService::getApp().isConnected()) {
        m_awaitsConnection = true;
        AppService::connect();
    }
    // Rows from an earlier load stay on show; only an empty list turns to the notice.
    if (rows()->count() == 0)
        setCurrentState(State::notResult);
    endLoad();
}

std::vector<ChannelRef> ChannelList::parsingChennelList() const
{
    // A PATNER_CODE of "X" would give the key "viewXYN".
    const QString viewKey = "view" + Config::PATNER_CODE + "YN";
    std::vector<ChannelRef> channels;
    for (const Value &item : URLManager::channel_list_data.values()) {
        ChannelRef channel = ChannelInfo::buildChannelInfo(item);
        const Value partnerEntry = m_api_list[channel->idx];
        if (partnerEntry[viewKey] != "Y")
            continue;
        channel->title = partnerEntry["title"].toText();
        channel->titleMask = partnerEntry["titleMask"].toText();
        channel->channelThumbURL = partnerEntry["imgThumbnail"].toText();
        channel->users = channel->shownViewerCount(channel->users);
        channels.push_back(std::move(channel));
    }
    return channels;
}

// Any `sort_num` other than 0 and 1 sorts by viewers.
double ChannelList::sortKey(const ChannelInfo &channel) const
{
    const double key = sort_num() == 0   ? channel.popular
                       : sort_num() == 1 ? channel.createTime
                                         : channel.users;
    // NaN compares false with every number, which would break the strict ordering that a sort
    // relies on.
    return std::isnan(key) ? std::numeric_limits<double>::lowest() : key;
}
