/*
 * Computes from the room's conditions where its regions lie. The bars are placed first, from the
 * page's size alone; the portrait or the landscape layout then adds its regions, and an open
 * keyboard at last overrides the place of the chat and the tab contents. Nothing is stored between
 * calls, so equal conditions give equal places.
 */
#include "views/room/RoomGeometry.h"

namespace {

constexpr int userListTop = RoomGeometry::topBarHeight + RoomGeometry::secondBarHeight;
constexpr int startButtonWidth = 290;

/// What the top bar takes off the page.
int topInset(const RoomConditions &conditions)
{
    return conditions.isTopVisible ? RoomGeometry::topBarHeight : 0;
}

RoomGeometry barsOn(QSize page)
{
    RoomGeometry room;
    room.topArea = QRectF(0, 0, page.width(), RoomGeometry::topBarHeight);
    room.topAreaSub = QRectF(0, RoomGeometry::topBarHeight, page.width(), RoomGeometry::secondBarHeight);
    room.bottomArea =
        QRectF(0, page.height() - RoomGeometry::bottomBarHeight, page.width(), RoomGeometry::bottomBarHeight);
    return room;
}

RoomGeometry stackedUpright(const RoomConditions &conditions)
{
    const int width = conditions.screen.width();
    // A 4:3 frame: a width of 1080 gives a height of 810.
    const int frameHeight = width * 3 / 4;
    const int frameEnd = topInset(conditions) + frameHeight;
    RoomGeometry room = barsOn({width, conditions.screen.height() - conditions.statusBarHeight});
    const auto downToBottomBar = [&](int top) { return QRectF(0, top, width, room.bottomArea.y() - top); };

    room.videoContainer = room.blindImg = QRectF(0, topInset(conditions), width, frameHeight);
    room.watermarkField = room.videoContainer.size();
    // While the top bar shows, the list ends with the frame: 252 + (810 - 120) = 942 = 132 + 810.
    room.userList = QRectF(0, userListTop, width, frameHeight - RoomGeometry::secondBarHeight);

    room.tabGroup = QRectF(0, frameEnd, width, RoomGeometry::tabStripHeight);
    room.tabContents = room.chat =
        downToBottomBar(frameEnd + (conditions.hasTabStrip ? RoomGeometry::tabStripHeight : 0));
    room.progressGroup = QRectF(0, frameEnd, width, RoomGeometry::progressHeight);
    room.vodListArea = downToBottomBar(frameEnd + RoomGeometry::progressHeight);
    return room;
}

/// In landscape all else lies over the video.
RoomGeometry setHozontalView(const RoomConditions &conditions)
{
    // The screen is given upright, so its sides swap here, and the status bar comes off what is
    // now the height.
    const QSize page(conditions.screen.height(), conditions.screen.width() - conditions.statusBarHeight);
    const int frameWidth = page.height() * 4 / 3;
    const int halfWidth = page.width() / 2;
    RoomGeometry room = barsOn(page);
    const int floor = page.height() - RoomGeometry::bottomBarHeight;

    room.videoContainer = QRectF({}, page);
    room.blindImg = QRectF((page.width() - frameWidth) / 2, 0, frameWidth, page.height());
    room.watermarkField = QSizeF(page.width(), floor);
    room.userList = QRectF(page.width() - halfWidth, userListTop, halfWidth, floor - userListTop);
    room.startButton = QRectF(page.width() - startButtonWidth, 0, startButtonWidth,
                              conditions.screen.width() - RoomGeometry::bottomBarHeight);
    room.progressGroup =
        QRectF(0, floor - RoomGeometry::progressHeight, page.width(), RoomGeometry::progressHeight);

    const int lowerHalf = (floor - RoomGeometry::topBarHeight) / 2;
    // Hiding the top bar gives its height to the chat. With the floor at 888 the chat is 378 high
    // under a visible bar and 510 without it, and ends at the floor both times.
    const int chatHeight = lowerHalf + RoomGeometry::topBarHeight - topInset(conditions);
    room.tabContents = room.chat = QRectF(0, floor - chatHeight, halfWidth, chatHeight);
    if (conditions.isChatSmall) {
        // The small chat is a strip at the foot of the page, below the floor, so the tab contents
        // must reach down over the bottom bar's height as well.
        room.tabContents.setHeight(chatHeight + RoomGeometry::bottomBarHeight);
        room.chat = QRectF(0, page.height() - RoomGeometry::smallChatHeight, halfWidth,
                           RoomGeometry::smallChatHeight);
    }

    // These two are hidden. They keep their size, as a label that is squeezed to nothing stays blank after.
    const RoomGeometry upright = stackedUpright(conditions);
    room.tabGroup = upright.tabGroup;
    room.vodListArea = upright.vodListArea;
    return room;
}

} // namespace

RoomGeometry RoomGeometry::of(const RoomConditions &conditions)
{
    RoomGeometry room = conditions.isLandscape ? setHozontalView(conditions) : stackedUpright(conditions);
    if (conditions.keyboardTop) {
        // The keyboard's top is measured on the stage, but the page begins below the status bar:
        // 1200 on the stage less a status bar of 60 leaves a height of 1140.
        room.tabContents = room.chat =
            QRectF(0, 0, room.topArea.width(), *conditions.keyboardTop - conditions.statusBarHeight);
    }
    return room;
}
