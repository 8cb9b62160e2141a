/*
 * Keeps the record of the tapped viewer and works out the menu's texts from it at each read, so
 * changed() is all that QML needs to refresh them. Both a press on the list and a reset of its
 * model lead to mouseOut(). Manager, mute and kick-out pass through ask(), which binds the record
 * to the action before the menu hides; report() hands it to the room at once.
 */
#include "components/popup/ChattingUserPopup.h"

#include "channel/DisplayName.h"
#include "components/chat/ChatName.h"
#include "components/chat/ChatRecords.h"
#include "utils/Alerts.h"

using ChatRecords::isSet;

namespace {

/// Unlike the rows, the menu also cuts a name at an "@" with which it begins.
QString nameBeforeAt(const Value &name)
{
    // "ab@cd" is cut to "ab", and "@ab" to an empty text, before fitted() sees it.
    return fitted(name.toText().section('@', 0, 0), ChatName::maxLength);
}

FanLevel standingOf(const Value &record)
{
    // A null result means no standing; the default FanLevel then supplies the badge and the label.
    const FanLevel *standing = FanLevel::ofRecord(record, isSet(record["manager"]));
    return standing ? *standing : FanLevel();
}

} // namespace

ChattingUserPopup::ChattingUserPopup(ViewerMenuHost &room, ViewerList &chatUserList)
    : m_room(room)
    , m_chatUserList(chatUserList)
{
    connect(&chatUserList, &ViewerList::pressed, this, &ChattingUserPopup::mouseOut);
    connect(&chatUserList, &ViewerList::modelReset, this, &ChattingUserPopup::mouseOut);
}

void ChattingUserPopup::open(bool isCaster, const Value &record, QPointF tap)
{
    if (record.isNull())
        return mouseOut();
    m_record = record;
    m_isCaster = isCaster;
    // Centres the menu on the tap but not past the left edge: with a width of 560, x = 500 gives
    // 220, and x = 100 gives 0 instead of -180.
    m_position = {std::max(0.0, tap.x() - width() / 2), tap.y()};
    m_isOpen = true;
    m_chatUserList.select(record["id"].toText());
    emit changed();
}

void ChattingUserPopup::mouseOut()
{
    // Clears the flag and tests its old value in one step, so a call on a hidden menu emits
    // nothing.
    if (!std::exchange(m_isOpen, false))
        return;
    m_chatUserList.select({});
    emit changed();
}

QString ChattingUserPopup::badge() const
{
    return standingOf(m_record).badge;
}

QString ChattingUserPopup::userLevel() const
{
    return standingOf(m_record).label;
}

QString ChattingUserPopup::userName() const
{
    const QString id = nameBeforeAt(m_record["id"]);
    return m_record["nickName"].isNull() ? isolated(id) : nameWithTag(id, nameBeforeAt(m_record["nickName"]));
}

QString ChattingUserPopup::managerCaption() const
{
    if (!m_isCaster)
        return {};
    return isSet(m_record["manager"]) ? "매니저 해임" : "매니저 임명";
}

QString ChattingUserPopup::userMuteCaption() const
{
    // A record without a "mute" field gets no mute entry, even where punishing is allowed.
    if (!mayPunish() || m_record["mute"].isNull())
        return {};
    return isSet(m_record["mute"]) ? "벙어리 해제" : "벙어리 부여(5분)";
}

QString ChattingUserPopup::kickoutCaption() const
{
    return mayPunish() ? "강제퇴장" : "";
}

bool ChattingUserPopup::mayPunish() const
{
    // The user must be the caster or a manager, and the target neither, so managers cannot punish
    // one another.
    return (m_isCaster || ChatRecords::isUserManager()) && !ChatRecords::isCasters(m_record)
           && !isSet(m_record["manager"]);
}

void ChattingUserPopup::report()
{
    m_room.setPolice(m_record);
    mouseOut();
}

void ChattingUserPopup::manager()
{
    ask(isSet(m_record["manager"]) ? "를 매니저에서 해임 하시겠습니까?" : "를 매니저에 임명 하시겠습니까?",
        [this](const Value &viewer) { m_room.setManager(viewer); });
}

void ChattingUserPopup::userMute()
{
    ask(isSet(m_record["mute"]) ? "를 벙어리 해제 하시겠습니까?" : "를 벙어리로 만드시 겠습니까?",
        [this](const Value &viewer) { m_room.setMute(viewer); });
}

void ChattingUserPopup::kickout()
{
    ask(" 님을 강제퇴장 시키겠습니까?",
        [this](const Value &viewer) { m_room.setKickout(viewer, "ban", Texts::kickedOut); });
}

void ChattingUserPopup::ask(const QString &question, std::function<void(const Value &)> action)
{
    // bind_front stores its own copy of the record, so a confirmed action still concerns this
    // viewer after open() has replaced m_record.
    Alerts::ask({isolated(nameBeforeAt(m_record["nickName"])) + question},
                {this, std::bind_front(std::move(action), m_record)});
    mouseOut();
}
