/*
 * Turns a recording's record into a card, whose texts and colours follow from whether it is free,
 * bought or still to be bought.
 */
#include "components/list/VodListRenderer.h"

#include "channel/DisplayName.h"
#include "components/list/ThumbnailAddress.h"
#include "configure/Config.h"

namespace {

constexpr QSize thumbnailSize(400, 300);
constexpr QRgb priceColor = 0x898E91;

} // namespace

VodListRenderer VodListRenderer::of(const Value &vod, const Palette &palette)
{
    const bool isFree = vod["vodCoin"].toNumber() == 0;
    // Locked means that it costs something and is not bought. At 30 hearts, "N" gives a locked
    // card with "30개"; "Y" gives a bought one without an amount.
    const bool isLocked = !isFree && vod["vodPurchaseYN"] != "Y";
    // A bought recording shares the colours of a free one; only `purchase_txt` tells them apart.
    const Palette::Colors &colors = isLocked ? palette.lock : palette.free;
    return {
        .vodInfo = vod,
        .uPic = thumbnailAddress(vod["imgThumbnail"].toText(), thumbnailSize),
        .uTitle = vod["vodTitleMask"].toText(),
        .uId = displayName(vod["userNick"].toText(), vod["userId"].toText()),
        .expDayLabel = vod["vodExpDay"].toText() + "일",
        .adult = vod["adultYN"] == "Y",
        .isPurcharse = isLocked,
        .purchase_txt = isFree     ? "무료 VOD"
                        : isLocked ? "시청 하트"
                                   : "구매한 VOD",
        .coin_txt = isLocked ? vod["vodCoin"].toText() + "개" : QString(),
        .purchase_txt_color = isLocked ? priceColor : Config::COLOR_NORMAL_TXT,
        .bg_color = colors.background,
        .line_color = colors.border,
    };
}
