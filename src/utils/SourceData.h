#pragma once

#include <QString>

/// The pictures that code picks, by the names that an `Icon` takes.
struct SourceData {
    static inline const QString mainLiveBtn = "tv";
    static inline const QString mainLiveBtnSelected = "tv-fill";
    static inline const QString mainVodBtn = "collection-play";
    static inline const QString mainVodBtnSelected = "collection-play-fill";
    static inline const QString mainFavorBtn = "star";
    static inline const QString mainFavorBtnSelected = "star-fill";
    static inline const QString mainCastBtn = "camera-video";
    static inline const QString mainCastBtnSelected = "camera-video-fill";
    static inline const QString mainSetBtn = "gear";
    static inline const QString mainSetBtnSelected = "gear-fill";

    static inline const QString menuLiveBtn = "tv";
    static inline const QString menuVodBtn = "collection-play";
    static inline const QString menuFavorBtn = "star";
    static inline const QString menuCastBtn = "camera-video";
    static inline const QString menuSetBtn = "gear";
    static inline const QString menuItemBtn = "gift";
    static inline const QString menuMypageBtn = "person";
    static inline const QString menuArrowBtn = "chevron-right";
    static inline const QString menuArrowBtnSelected = "arrow-right-circle-fill";

    static inline const QString logoGray = "logo-gray";
    static inline const QString playBtn = "play-circle-fill";
    static inline const QString webtoonBanner = "webtoon-banner";
    static inline const QString webtoonBannerAll = "webtoon-banner-all";
};
