/*
 * Carries out what a caster or manager does to a viewer. Requests go through one sender, which
 * stores the answer and hands it to the action's own handler; on success the handler changes the
 * viewer's slot or has the chat put him out. Lifting a mute is the exception, as it is written to
 * the slot without a request. The requests are tied to an object that can be replaced, which cuts
 * off the answers still to come.
 */
#include "views/room/Moderation.h"

#include "components/ChattingComponent.h"
#include "components/chat/ChatRecords.h"
#include "services/APIService.h"
#include "services/Block.h"
#include "utils/Alerts.h"
#include "utils/GlobalFunctions.h"
#include "utils/SharedObj.h"
#include "utils/URLManager.h"
#include "views/room/RotationLock.h"

namespace {

/// Tells the user why, when the service has not agreed.
bool isAgreed(const Value &answer)
{
    // A null answer has no message to show, so it gets a fixed text.
    if (answer.isNull())
        Alerts::tell("정상 처리 되지 않았습니다.");
    else if (!APIService::isSuccess(answer))
        Alerts::tellMessage(answer);
    return APIService::isSuccess(answer);
}

QString slotActionFor(const QString &kickType)
{
    if (kickType == "bugban")
        return "bugKickOut";
    return kickType == "heartban" ? "heartKickOut" : "kickOut";
}

} // namespace

Moderation::Moderation(ChattingComponent &chat)
    : m_chat(chat)
{
}

QString Moderation::currentOrient() const
{
    return RotationLock::currentOrient();
}

void Moderation::setPolice(const Value &select_user)
{
    SharedObj::openMyAlertForPolice(select_user["idx"].toText(), {this, [](const PopupResult &) {}},
                                    currentOrient());
}

void Moderation::setManager(const Value &select_user)
{
    // The call is a toggle on the viewer's present flag. For a viewer who is no manager it sends
    // "write" with his idx under param[set]; for a manager it sends "remove" with the idx under
    // param[where].
    const bool appoints = !ChatRecords::isSet(select_user["manager"]);
    const auto onAnswer = [this, select_user, appoints](const Value &answer) {
        if (!isAgreed(answer))
            return;
        // The viewer keeps his present permission when the answer brings no fan level.
        const Value fanLevel = answer["data"]["fan"]["fanLevel"];
        writeRecord(select_user, {{"action", "manager"},
                                  {"permission", fanLevel.isNull() ? select_user["permission"] : fanLevel},
                                  {"manager", appoints}});
    };
    const Value fields = GlobalFunctions::returnCommonParams().with({
        {"param[action]", appoints ? "write" : "remove"},
        {appoints ? "param[set][toUserIdx]" : "param[where][toUserIdx]", select_user["idx"]},
    });
    send("manager", fields, onAnswer);
}

void Moderation::setMute(const Value &select_user)
{
    if (ChatRecords::isSet(select_user["mute"]))
        return writeRecord(select_user, {{"action", "userMute"}, {"mute", false}});

    const Value fields = blockFields(select_user["idx"], "mute5", "말 벙어리가 되셨습니다.");
    send("block", fields, [this, select_user](const Value &answer) {
        if (!isAgreed(answer))
            return;
        Alerts::tell("말 벙어리가 정상 적용 되었습니다.");
        writeRecord(select_user, {{"action", "userMute"}, {"mute", true}});
    });
}

void Moderation::setKickout(const Value &record, const QString &type, const QString &message)
{
    // The answer to a payment check may name the payer by his id alone.
    const bool lacksIdx = type == "heartban" && record["idx"].toText().isEmpty();
    const Value fields = kickFields((lacksIdx ? slotOf(record) : record)["idx"], type, message);
    send("block", fields, [this, record, type](const Value &answer) {
        // This handler does not use isAgreed: a null answer passes without a word, and a refusal
        // gets a fixed text.
        if (APIService::isSuccess(answer)) {
            Alerts::tell("강퇴가 정상적으로 이루어 졌습니다.");
            // The kick has been granted even if the viewer has left meanwhile, but only one who
            // still has a slot is put out of the chat.
            if (!slotOf(record).isNull())
                m_chat.memberKickOut(record["id"].toText(), slotActionFor(type));
        } else if (!answer.isNull()) {
            Alerts::tell("강퇴가 정상적으로 이루어 지지 않았습니다.");
        }
    });
}

void Moderation::send(const QString &label, const Value &fields, AnswerHandler answered)
{
    const auto onAnswer = [answered = std::move(answered)](const Value &answer) {
        URLManager::storeAnswer(answer);
        answered(answer);
    };
    APIService::send(label, fields, {m_requests.get(), onAnswer});
}

Value Moderation::slotOf(const Value &record) const
{
    // Without a shared list every viewer counts as absent, so writeRecord returns before it uses
    // the list.
    return m_chat.soList() ? m_chat.soList()->slot(record["id"].toText()) : Value();
}

void Moderation::writeRecord(Value record, Fields changes)
{
    // Writing for a viewer who has left meanwhile would seat him again, for good.
    if (!slotOf(record).contains("id"))
        return;
    // The record is the caller's copy, so the slot receives the fields as they were when the
    // action began, with these changes on top.
    for (const auto &[key, value] : changes)
        record.set(key, value);
    m_chat.soList()->setSlot(record["id"].toText(), record);
    m_chat.userListArr()->refresh(record["id"].toText());
}
