/*
 * Compares the rectangles that RoomGeometry::of() computes with sums worked out from the screen
 * size and the bar heights. Most cases share one reference screen and vary a single condition, so
 * that two results can be compared with each other.
 */
#include "views/room/RoomGeometry.h"

#include <QTest>

namespace {

constexpr int T = RoomGeometry::topBarHeight;
constexpr int T2 = RoomGeometry::secondBarHeight;
constexpr int B = RoomGeometry::bottomBarHeight;
constexpr int G = RoomGeometry::tabStripHeight;
constexpr int P = RoomGeometry::progressHeight;

// Overwrites the screen and status bar of the conditions passed in. Below the status bar 1920 - 75
// = 1845 remain in portrait and 1080 - 75 = 1005 in landscape.
RoomGeometry onReferenceScreen(RoomConditions conditions)
{
    conditions.screen = {1080, 1920};
    conditions.statusBarHeight = 75;
    return RoomGeometry::of(conditions);
}

} // namespace

class RoomGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void portraitStacksTheRegions()
    {
        const RoomGeometry room = onReferenceScreen({.hasTabStrip = true});
        // The video is 4:3, so a width of 1080 gives a height of 810.
        QCOMPARE(room.videoContainer, QRectF(0, T, 1080, 810));
        QCOMPARE(room.blindImg, room.videoContainer);
        QCOMPARE(room.userList, QRectF(0, T + T2, 1080, 810 - T2));
        QCOMPARE(room.tabGroup, QRectF(0, T + 810, 1080, G));
        QCOMPARE(room.chat, QRectF(0, T + 810 + G, 1080, 1845 - (810 + T + B + G)));
        QCOMPARE(room.vodListArea, QRectF(0, T + 810 + P, 1080, 1845 - (810 + T + B + P)));

        const RoomGeometry bare = onReferenceScreen({.hasTabStrip = true, .isTopVisible = false});
        QCOMPARE(bare.videoContainer.y(), 0);
        // Without the top bar the chat's upper edge rises by T and its lower edge stays.
        QCOMPARE(bare.chat, room.chat.adjusted(0, -T, 0, 0));
        QCOMPARE(bare.vodListArea, room.vodListArea.adjusted(0, -T, 0, 0));
    }

    void landscapeLaysThemOverTheVideo()
    {
        const RoomGeometry room = onReferenceScreen({.isLandscape = true});
        const int half = (1005 - (T + B)) / 2;
        // At full height the 4:3 picture is 1005 * 4 / 3 = 1340 wide, centred by (1920 - 1340) / 2
        // = 290.
        QCOMPARE(room.blindImg, QRectF(290, 0, 1340, 1005));
        QCOMPARE(room.userList.size(), QSizeF(960, 1080 - (T2 + T + B + 75)));
        QCOMPARE(room.chat.bottom(), room.bottomArea.y());
        QCOMPARE(room.chat.height(), half);
        QCOMPARE(room.progressGroup.y(), 1005 - B - P);
        QCOMPARE(room.watermarkField, QSizeF(1920, 1005 - B));

        const RoomGeometry bare = onReferenceScreen({.isLandscape = true, .isTopVisible = false});
        QCOMPARE(bare.chat, room.chat.adjusted(0, -T, 0, 0));

        const RoomGeometry small = onReferenceScreen({.isLandscape = true, .isChatSmall = true});
        QCOMPARE(small.tabContents.height(), half + B);
        QCOMPARE(small.chat.height(), 64);
        QCOMPARE(small.chat.bottom(), small.tabContents.bottom());
    }

    void theChatReachesFromTheTopToTheKeyboard()
    {
        // keyboardTop counts from the top of the screen, the chat from below the status bar: 1100
        // - 75 = 1025.
        QCOMPARE(onReferenceScreen({.keyboardTop = 1100}).chat, QRectF(0, 0, 1080, 1100 - 75));
        QCOMPARE(onReferenceScreen({.isLandscape = true, .keyboardTop = 500}).chat,
                 QRectF(0, 0, 1920, 500 - 75));
    }

    void aTallerScreenGivesItsHeightToTheChat()
    {
        const RoomGeometry room =
            RoomGeometry::of({.screen = {1081, 2340}, .statusBarHeight = 75, .hasTabStrip = true});
        // 1081 * 3 / 4 is 810.75, and the fraction is dropped.
        QCOMPARE(room.videoContainer.size(), QSizeF(1081, 810));
        QCOMPARE(room.chat.height(), 2265 - (810 + T + B + G));
    }
};

// Only values are computed, so no application object is needed.
QTEST_APPLESS_MAIN(RoomGeometryTest)
#include "RoomGeometryTest.moc"
