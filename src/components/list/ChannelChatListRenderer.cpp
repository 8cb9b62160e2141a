/*
 * Turns one chat record into a row, choosing text and colour by its action. Only "msg" gets a name
 * and the colour of the sender's standing; an action that is not handled here shows its `msg` in
 * the default white.
 */
#include "components/list/ChannelChatListRenderer.h"

#include "channel/DisplayName.h"
#include "components/chat/ChatNotices.h"

namespace {

constexpr qsizetype maxShownLength = 300;
constexpr QRgb payColor = 0xFC638C;
constexpr QRgb infoColor = 0xD66F00;
constexpr QRgb graveColor = 0xFF0000;

const FanLevel &standingOf(const Value &line)
{
    // Tested first, so this id outranks whatever level the record carries.
    if (line["id"] == "admin")
        return FanLevel::administrator();
    const FanLevel *standing = FanLevel::ofRecord(line, line["manager"].isTruthy());
    // A sender without a standing counts as normal, so there is a level to refer to in every case.
    return standing ? *standing : FanLevel::normal();
}

} // namespace

ChannelChatListRenderer ChannelChatListRenderer::of(const Value &line)
{
    ChannelChatListRenderer row;
    row.action = line["action"].toText();
    // Without an action the row stays blank, `sendMsg` included.
    if (row.action.isEmpty())
        return row;

    QString text = line["msg"].toText();
    if (row.action == "msg") {
        const FanLevel &standing = standingOf(line);
        row.setName(line, standing);
        row.chatColor = standing.textColor;
    } else if (row.action == "pay") {
        text =
            isolated(line["nickName"].toText()) + "님께서 " + line["pay"].toText() + "개를 후원 하셨습니다.";
        row.chatColor = payColor;
    } else if (row.action == "info") {
        const ChatNotices::Notice notice = ChatNotices::noticeOf(line);
        text = notice.text;
        row.chatColor = notice.isGrave ? graveColor : infoColor;
    }
    row.sendMsg = fitted(text, maxShownLength);
    return row;
}
