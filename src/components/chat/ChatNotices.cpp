/*
 * Turns an info line into the text to show. The two freeze codes choose their wording by the
 * line's `value`, other known codes take theirs from a table with the nickname filled in, and an
 * unknown code leaves the line's own `msg` to speak.
 */
#include "components/chat/ChatNotices.h"

#include "channel/DisplayName.h"

#include <QHash>

using ChatNotices::Notice;

namespace {

// Named because two codes share each of these notices.
const Notice kicked{.text = "%1님께서 강제 퇴장 당하셨습니다.", .isGrave = true};
const Notice kickedForHearts{.text = "%1님께서 부정적인 접근으로 퇴장 당하셨습니다.", .isGrave = true};

/// "%1" stands for the line's nickname.
const QHash<QString, Notice> notices{
    {"managerIn", {"%1 매니저 님께서 입장 하셨습니다."}},
    {"vipIn", {"VIP %1님께서 입장 하셨습니다."}},
    {"kickOut", kicked},
    {"casterKickOut", kicked},
    {"heartKickOut", kickedForHearts},
    {"heartCasterKickOut", kickedForHearts},
    {"adminKickOut", {.text = "%1님께서 관리자에 의해 강제 퇴장 당하셨습니다.", .isGrave = true}},
    {"userBlock", {.text = "%1님께서 관리자에 의해 블럭 당하셨습니다.", .isGrave = true}},
    {"managerOn", {"%1님께서 매니저에 임명 되셨습니다."}},
    {"managerOff", {"%1님께서 매니저에서 해임 되셨습니다."}},
    {"recommend", {"%1님께서 추천 하셨습니다!"}},
    {"muteOn", {"%1님이 벙어리가 되셨습니다."}},
    {"muteOff", {"%1님이 벙어리에서 해제 되셨습니다."}},
    {"freezeReleased", {ChatNotices::freezeReleased}},
    {"adminBlind", {"관리자에 의해 블라인드 되었습니다."}},
    {"adminBlindReleased", {"관리자에 의해 블라인드 해제 되었습니다."}},
    {"mute", {"말벙어리 상태 입니다."}},
    {"repeat", {"도배 방지를 위해 30초간 채팅을 금지합니다."}},
};

} // namespace

Notice ChatNotices::noticeOf(const Value &line)
{
    const QString code = line["msgcode"].toText();
    const bool isOn = line["value"].isTruthy();
    // The freeze codes are handled ahead of the table, which holds one text per code.
    if (code == "freeze")
        return {isOn ? "방송자에 의해 채팅창이 잠겨 있습니다." : "BJ님께서 채팅을 허용 하셨습니다"};
    if (code == "adminFreeze")
        return {isOn ? "관리자에 의해 채팅창이 잠겨 있습니다." : "관리자에 의해 채팅이 허용 되었습니다."};
    // Such a line is never grave, as `isGrave` keeps its default.
    if (!notices.contains(code))
        return {line["msg"].toText()};

    // A copy, so the text in the table keeps its "%1" for the next line.
    Notice notice = notices[code];
    notice.text.replace("%1", isolated(line["nickName"].toText()));
    return notice;
}
