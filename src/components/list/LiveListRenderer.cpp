/*
 * Turns a live channel into the texts, marks and rank of a list row, with helpers for the start
 * time and the type mark.
 */
#include "components/list/LiveListRenderer.h"

#include "channel/DisplayName.h"
#include "components/list/ThumbnailAddress.h"
#include "utils/Ranking.h"

#include <QDateTime>

namespace {

constexpr QSize thumbnailSize(280, 210);

QString timeText(double millisecondsSince1970)
{
    constexpr double farthestDate = 1e14;
    // Negated so that NaN, for which every comparison is false, also gives an empty text. The
    // bound keeps the cast to `qint64` in range.
    if (!(std::abs(millisecondsSince1970) < farthestDate))
        return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(millisecondsSince1970)).toString("MM.dd HH:mm");
}

QString typeMark(const ChannelInfo &channel)
{
    const QString &type = channel.channelType;
    // Only a free channel shows the lock: a "fan" channel with a password is marked "fan". Both
    // "Y" and "true" count as locked.
    if (type == "free" && (channel.isPwd == "Y" || channel.isPwd == "true"))
        return "lock";
    return type == "fan" || type == "charged" || type == "direct" ? type : QString();
}

} // namespace

LiveListRenderer LiveListRenderer::of(const ChannelRef &channel)
{
    // The channel is dereferenced at once and must not be null.
    return {
        .channelInfo = channel,
        .uPic = thumbnailAddress(channel->channelThumbURL, thumbnailSize),
        .uTitle = channel->titleMask,
        .uId = displayName(channel->casterNickName, channel->casterId),
        .peopleLabel = QString("%1/%2").arg(channel->users).arg(channel->userMax),
        .timeLabel = timeText(channel->createTime),
        .categoryImg = typeMark(*channel),
        .adult = channel->isAdult == "Y",
        .listUp = channel->listUp == "Y",
        .bjRank = Ranking::placeOf(Ranking::Board::bjRank, "userIdx", channel->casterIdx),
    };
}
