/*
 * Looks the typed id up in the list given at opening, and sends the ban with that user's "idx".
 */
#include "components/popup/memberKickOutPopUp.h"

#include "services/APIService.h"
#include "services/Block.h"
#include "services/Shell.h"
#include "utils/Alerts.h"
#include "utils/URLManager.h"

memberKickOutPopUp::memberKickOutPopUp(const Value &userList, Callback<const QString &> banned)
    : Popup({.maximumWidth = 600})
    , m_userList(userList)
    , m_banned(std::move(banned))
{
}

void memberKickOutPopUp::kick()
{
    const std::vector<Value> users = m_userList.values();
    const auto target =
        std::ranges::find(users, Value(m_inputNum), [](const Value &user) { return user["id"]; });
    // An unknown id sends nothing and leaves the pop-up open for another try.
    if (target == users.end())
        return Alerts::tell("해당 아이디가 없습니다.", Texts::ok);

    // Captures copies and a QPointer instead of `this`, as the pop-up may be gone; KickId stays
    // the id sent, even if the input changes.
    const auto onAnswer = [self = QPointer(this), banned = m_banned,
                           KickId = m_inputNum](const Value &answer) {
        // After a refusal the pop-up stays open.
        if (!URLManager::storeAnswer(answer) || !APIService::isSuccess(answer))
            return;
        banned(KickId);
        if (self)
            self->close(true, KickId);
    };
    APIService::send("block", blockFields((*target)["idx"], "ban", Texts::kickedOut),
                     {Shell::owner(), onAnswer});
}
