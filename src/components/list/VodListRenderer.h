#pragma once

#include "events/ChannelInfoEvent.h"

#include <QColor>
#include <QObject>

/// What a card shows of a recording, on the VOD tab and in the room alike.
struct VodListRenderer {
    Q_GADGET
    Q_PROPERTY(QString uPic MEMBER uPic)
    Q_PROPERTY(QString uTitle MEMBER uTitle)
    Q_PROPERTY(QString uId MEMBER uId)
    Q_PROPERTY(QString expDayLabel MEMBER expDayLabel)
    Q_PROPERTY(bool adult MEMBER adult)
    Q_PROPERTY(bool isPurcharse MEMBER isPurcharse)
    Q_PROPERTY(QString purchase_txt MEMBER purchase_txt)
    Q_PROPERTY(QString coin_txt MEMBER coin_txt)
    Q_PROPERTY(QColor purchase_txt_color MEMBER purchase_txt_color)
    Q_PROPERTY(QColor bg_color MEMBER bg_color)
    Q_PROPERTY(QColor line_color MEMBER line_color)

public:
    /// The colours of a list's cards: for what is free or bought, and for what is still to be bought.
    struct Palette {
        struct Colors {
            QColor background;
            QColor border = Qt::transparent;
        };
        Colors free;
        Colors lock;
    };

    static VodListRenderer of(const Value &vod, const Palette &palette);
    ChannelInfoEvent channel_click() const { return {.vodInfo = vodInfo}; }

    Value vodInfo;
    QString uPic;
    QString uTitle;
    QString uId;
    QString expDayLabel;
    bool adult = false;
    /// It has still to be bought.
    bool isPurcharse = false;
    QString purchase_txt;
    QString coin_txt;
    QColor purchase_txt_color;
    QColor bg_color;
    QColor line_color;
};
