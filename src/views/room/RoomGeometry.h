#pragma once

#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// All that the places of the room's regions depend on.
struct RoomConditions {
    /// The logical screen, held upright.
    QSize screen;
    int statusBarHeight = 0;
    bool isLandscape = false;
    bool hasTabStrip = false;
    bool isTopVisible = true;
    bool isChatSmall = false;
    /// Where the soft keyboard begins on the stage, while the chat makes room for it.
    std::optional<int> keyboardTop;
};

/// Where each region of the room lies on the page, which is the stage less the status bar. In portrait the
/// regions are stacked; in landscape the video fills the page and the others lie over it.
struct RoomGeometry {
    Q_GADGET
    QML_VALUE_TYPE(roomGeometry)
    Q_PROPERTY(QRectF topArea MEMBER topArea)
    Q_PROPERTY(QRectF topAreaSub MEMBER topAreaSub)
    Q_PROPERTY(QRectF videoContainer MEMBER videoContainer)
    Q_PROPERTY(QRectF blindImg MEMBER blindImg)
    Q_PROPERTY(QRectF startButton MEMBER startButton)
    Q_PROPERTY(QRectF userList MEMBER userList)
    Q_PROPERTY(QRectF tabGroup MEMBER tabGroup)
    Q_PROPERTY(QRectF tabContents MEMBER tabContents)
    Q_PROPERTY(QRectF chat MEMBER chat)
    Q_PROPERTY(QRectF progressGroup MEMBER progressGroup)
    Q_PROPERTY(QRectF vodListArea MEMBER vodListArea)
    Q_PROPERTY(QRectF bottomArea MEMBER bottomArea)
    Q_PROPERTY(QSizeF watermarkField MEMBER watermarkField)

public:
    static constexpr int topBarHeight = 132;
    static constexpr int secondBarHeight = 120;
    static constexpr int bottomBarHeight = 132;
    static constexpr int tabStripHeight = 120;
    static constexpr int progressHeight = 120;
    static constexpr int smallChatHeight = 64;

    QRectF topArea;
    QRectF topAreaSub;
    QRectF videoContainer;
    /// The 4:3 frame of the video.
    QRectF blindImg;
    QRectF startButton;
    QRectF userList;
    QRectF tabGroup;
    QRectF tabContents;
    QRectF chat;
    QRectF progressGroup;
    QRectF vodListArea;
    QRectF bottomArea;
    /// The part of the video area, from its corner, in which the watermark wanders.
    QSizeF watermarkField;

    static RoomGeometry of(const RoomConditions &conditions);
};
