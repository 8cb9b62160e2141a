#include "services/Block.h"

#include "utils/GlobalFunctions.h"
#include "utils/URLManager.h"

Value blockFields(const Value &toUserIdx, const QString &type, const QString &message)
{
    const ChannelRef channel = URLManager::channel_now_data;
    return GlobalFunctions::returnCommonParams().with({
        {"param[action]", "write"},
        {"param[set][mediaCode]", channel ? channel->idx : QString()},
        {"param[set][type]", type},
        {"param[set][toUserIdx]", toUserIdx},
        {"param[set][expDay]", 0},
        {"param[set][message]", message},
        {"param[set][memoAdmin]", ""},
    });
}
