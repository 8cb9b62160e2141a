#pragma once

#include "events/ChannelInfoEvent.h"

#include <QObject>

/// A row of a menu: a picture, a caption and an arrow.
struct NaviList {
    Q_GADGET
    Q_PROPERTY(QString link MEMBER link)
    Q_PROPERTY(QString img MEMBER img)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString arrowImg READ arrowImg)
    Q_PROPERTY(bool bg MEMBER bg)
    Q_PROPERTY(bool isRolledOver MEMBER isRolledOver)

public:
    QString arrowImg() const;
    ChannelInfoEvent channel_click() const { return {.casterId = link}; }

    /// The key of the entry.
    QString link;
    QString img;
    QString title;
    /// The highlight shows.
    bool bg = false;
    /// The pointer has been on it.
    bool isRolledOver = false;
};
