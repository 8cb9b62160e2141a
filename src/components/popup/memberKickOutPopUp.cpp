#include "components/popup/memberKickOutPopUp.h"

#include "services/APIService.h"
#include "utils/Alerts.h"
#include "utils/GlobalFunctions.h"
#include "utils/URLManager.h"

memberKickOutPopUp::memberKickOutPopUp(const Value &userList)
    : Popup({.maximumWidth = 600})
    , m_userList(userList)
{
}

void memberKickOutPopUp::kick()
{
    const std::vector<Value> users = m_userList.values();
    const auto target =
        std::ranges::find(users, Value(m_inputNum), [](const Value &user) { return user["id"]; });
    if (target == users.end())
        return Alerts::tell("해당 아이디가 없습니다.", Texts::ok);

    const ChannelRef channel = URLManager::channel_now_data;
    const Value fields = GlobalFunctions::returnCommonParams().with({
        {"param[action]", "write"},
        {"param[set][mediaCode]", channel ? channel->idx : QString()},
        {"param[set][type]", "ban"},
        {"param[set][toUserIdx]", (*target)["idx"]},
        {"param[set][expDay]", 0},
        {"param[set][message]", Texts::kickedOut},
        {"param[set][memoAdmin]", ""},
    });
    const auto onAnswer = [this, KickId = m_inputNum](const Value &answer) {
        if (URLManager::storeAnswer(answer) && APIService::isSuccess(answer))
            close(true, KickId);
    };
    APIService::send("block", fields, {this, onAnswer});
}
