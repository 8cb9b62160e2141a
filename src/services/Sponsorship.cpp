#include "services/Sponsorship.h"

#include "services/Shell.h"
#include "utils/GlobalFunctions.h"
#include "utils/URLManager.h"

namespace {

/// A switch brings the next channel's grant before its record, so it takes both to tell what is watched.
std::pair<ChannelRef, Value> watched()
{
    return {URLManager::channel_now_data, URLManager::live_watch_data["media"]["code"]};
}

} // namespace

void Sponsorship::pay(const QString &mediaCode, int hearts, APIService::Handler ended)
{
    const auto onAnswer = [ended, paidIn = watched()](const Value &answer) {
        if (URLManager::storeAnswer(answer) && paidIn == watched()) {
            URLManager::live_watch_return = answer["return"];
            if (APIService::isSuccess(answer) && answer["data"].isRecord())
                URLManager::live_watch_data = answer["data"];
        }
        ended(answer);
    };
    const Value fields = GlobalFunctions::returnCommonParams().with(
        {{"param[action]", "spon"}, {"param[mediaCode]", mediaCode}, {"param[coin]", hearts}});
    APIService::send("dealLive", fields, {Shell::owner(), onAnswer},
                     {Shell::owner(), [ended](const Value &) { ended({}); }});
}
