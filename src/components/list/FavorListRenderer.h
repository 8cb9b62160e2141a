#pragma once

#include "events/ChannelInfoEvent.h"

#include <QObject>

/// What a row shows of a bookmarked caster, on the favourites tab and in the room alike.
struct FavorListRenderer {
    Q_GADGET
    Q_PROPERTY(QString thumbnailImg MEMBER thumbnailImg)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString casterId MEMBER casterId)
    Q_PROPERTY(bool onAir MEMBER onAir)
    Q_PROPERTY(bool adult MEMBER adult)

public:
    /// The channel is null while the caster is off air.
    static FavorListRenderer of(const Value &bookmark, const ChannelRef &channel);
    ChannelInfoEvent channel_click() const { return {.channelInfo = channelInfo}; }
    ChannelInfoEvent channel_delete() const { return {.casterId = castId}; }

    ChannelRef channelInfo;
    /// The caster's login id and his user number.
    QString castId;
    QString idx;

    QString thumbnailImg;
    QString title;
    /// His name as it is shown.
    QString casterId;
    bool onAir = false;
    bool adult = false;
};
