#pragma once

#include "platform/core/Value.h"

#include <memory>

struct ChannelInfo;

/// A record is shared, not copied: the watched channel is the very record of the row that was tapped.
using ChannelRef = std::shared_ptr<ChannelInfo>;

/// One live channel. A text that the source did not give is null; a flag is "Y" or "N".
struct ChannelInfo {
    /// The media code, which also names the channel's chat.
    QString idx;
    QString listType;
    QString saveType;
    /// "free", "charged", "fan" or "direct" (1:1).
    QString channelType;
    QString isLive;
    QString title;
    /// The title as the lists show it.
    QString titleMask;
    QString greeting;
    QString category;
    QString isAdult;
    QString isPwd;
    QString password;
    int fanChannelLevel = 0;
    QString fanChannelLabel;
    /// In hearts: the entry price, or what a 1:1 viewer pays each half minute.
    int needCoin = 0;
    QString bannerUp = "N";
    QString listUp;
    double popular = 0;
    int userMax = 0;
    int users = 0;
    /// Milliseconds since 1970.
    double createTime = 0;
    double runningTime = 0;
    int channelPeriod = 0;
    QString channelBuy;
    QString channelThumbURL;
    QString casterIdx;
    QString casterId;
    QString casterNickName;
    QString casterProfileURL;
    int casterClientId = 0;
    QString clientDevice;
    QString partnerCode;
    QString partnerSite;
    QString casterRtmpServer;
    QString casterHttpServer;
    QString casterChatServer;
    QString casterStream;
    /// "Y" when `titleMask` and `greeting` travel in Base64.
    QString base64YN = "N";

    /// Takes every field from the key of its name, and decodes what is marked as Base64.
    static ChannelRef buildChannelInfo(const Value &source);
    void base64Decoder();
    Value toValue() const;

    bool isOneToOne() const { return channelType == "direct"; }
    /// Takes the media server and the stream name from the record that a grant or a start answer carries.
    void setStream(const Value &media);
    /// A count of viewers as it is shown: mid-sized audiences are raised by a fifth, if the limit allows.
    int shownViewerCount(int viewers) const;
};
