#pragma once

#include "events/ChannelInfoEvent.h"

#include <QObject>

/// What a row shows of a live channel, on the live tab and in the room alike.
struct LiveListRenderer {
    Q_GADGET
    Q_PROPERTY(QString uPic MEMBER uPic)
    Q_PROPERTY(QString uTitle MEMBER uTitle)
    Q_PROPERTY(QString uId MEMBER uId)
    Q_PROPERTY(QString peopleLabel MEMBER peopleLabel)
    Q_PROPERTY(QString timeLabel MEMBER timeLabel)
    Q_PROPERTY(QString categoryImg MEMBER categoryImg)
    Q_PROPERTY(bool adult MEMBER adult)
    Q_PROPERTY(bool listUp MEMBER listUp)
    Q_PROPERTY(int bjRank MEMBER bjRank)

public:
    static LiveListRenderer of(const ChannelRef &channel);
    ChannelInfoEvent channel_click() const { return {.channelInfo = channelInfo}; }

    ChannelRef channelInfo;
    QString uPic;
    QString uTitle;
    QString uId;
    QString peopleLabel;
    QString timeLabel;
    /// The type mark: "lock", "fan", "charged", "direct" or none.
    QString categoryImg;
    bool adult = false;
    bool listUp = false;
    /// The caster's place in the event ranking, or 0.
    int bjRank = 0;
};
