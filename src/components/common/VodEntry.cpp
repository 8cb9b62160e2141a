#include "components/common/VodEntry.h"

#include "utils/Alerts.h"
#include "utils/GlobalFunctions.h"
#include "utils/URLManager.h"

VodEntry::VodEntry(EntryPlace place)
    : Entry(std::move(place))
{
}

void VodEntry::watchStart(const ChannelInfoEvent &event)
{
    if (admits(event.vodInfo["adultYN"] == "Y"))
        requestStartWatchAPI(event.vodInfo, "watch");
}

void VodEntry::requestStartWatchAPI(const Value &vod_temp_data, const QString &action)
{
    const auto takeGrant = [vod_temp_data](const Value &answer) -> std::any {
        // The room tells a recording from a channel by this slot, so a grant never leaves it empty.
        URLManager::vod_watch_data = answer["data"].isNull() ? Value::record() : answer["data"];
        return URLManager::vod_now_data = vod_temp_data;
    };
    const auto onGrant = [this, takeGrant](const Value &answer) {
        takeGrant(answer);
        emit granted();
    };
    const Value fields = GlobalFunctions::returnCommonParams().with(
        {{"param[action]", action}, {"param[mediaCode]", vod_temp_data["code"]}});
    deal("dealVod", fields, {this, onGrant},
         {this, std::bind_front(&VodEntry::banWatchHandler, this, vod_temp_data)}, takeGrant);
}

void VodEntry::banWatchHandler(const Value &vod_temp_data, const Value &answer)
{
    URLManager::vod_watch_return = answer["return"];
    const Value code = answer["return"]["code"];
    if (code == "needCoinPurchase")
        offerHeartStore(answer);
    else if (code == "needVodPurchase")
        Alerts::ask({Alerts::messageOf(answer)},
                    {this, [this, vod_temp_data] { requestStartWatchAPI(vod_temp_data, "purchase"); }});
    else
        Alerts::tellMessage(answer);
}
