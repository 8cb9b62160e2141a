#include "services/Block.h"

#include "utils/GlobalFunctions.h"
#include "utils/URLManager.h"

namespace {

/// A field that `common` already holds keeps its place there.
Value block(const Value &common, const Value &toUserIdx, const QString &type, const QString &message)
{
    const ChannelRef channel = URLManager::channel_now_data;
    return common.with({
        {"param[action]", "write"},
        {"param[set][mediaCode]", channel ? channel->idx : QString()},
        {"param[set][type]", type},
        {"param[set][toUserIdx]", toUserIdx},
        {"param[set][expDay]", 0},
        {"param[set][message]", message},
        {"param[set][memoAdmin]", ""},
    });
}

} // namespace

Value blockFields(const Value &toUserIdx, const QString &type, const QString &message)
{
    return block(GlobalFunctions::returnCommonParams(), toUserIdx, type, message);
}

Value kickFields(const Value &toUserIdx, const QString &type, const QString &message)
{
    const Value common = GlobalFunctions::returnCommonParams().with({{"param[set][toUserIdx]", toUserIdx}});
    return block(common, toUserIdx, type, message);
}
