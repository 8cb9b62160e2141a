/*
 * Joins a bookmark with the caster's live channel, if there is one, into a row.
 */
#include "components/list/FavorListRenderer.h"

#include "channel/DisplayName.h"

FavorListRenderer FavorListRenderer::of(const Value &bookmark, const ChannelRef &channel)
{
    const QString id = bookmark["toUserId"].toText();
    const QString nick = bookmark["toUserNick"].toText();
    // A null `channel` is allowed: the row is then off air and not adult, and `&&` keeps the
    // pointer from being followed.
    return {
        .channelInfo = channel,
        .castId = id,
        .idx = bookmark["toUserIdx"].toText(),
        .thumbnailImg = bookmark["imgProfile"].toText(),
        .title = isolated(shortName(nick)) + bookmark["stationTitle"].toText(),
        .casterId = displayName(nick, id),
        .onAir = channel != nullptr,
        .adult = channel && channel->isAdult == "Y",
    };
}
