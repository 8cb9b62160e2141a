/*
 * Builds a viewer's row from his record, with his badge and name set by his standing.
 */
#include "components/list/ChattingUserListRenderer.h"

ChattingUserListRenderer ChattingUserListRenderer::of(const Value &record)
{
    constexpr int pcClient = 0;
    const FanLevel *standing = FanLevel::ofRecord(record, record["manager"].isTruthy());

    ChattingUserListRenderer row;
    // Without a standing the level is otherwise default and the name white; the chat falls back to
    // `FanLevel::normal()` instead.
    row.setName(record, standing ? *standing : FanLevel{.nameColor = Qt::white});
    row.loginId = record["id"].toText();
    // Anything but "F", a missing value included, gives the male picture.
    row.imgSex = record["sex"] == "F" ? "gender-female" : "gender-male";
    row.imgLocation = record["client"].looselyEquals(pcClient) ? "display" : "phone";
    return row;
}
