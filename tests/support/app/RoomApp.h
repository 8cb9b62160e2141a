#pragma once

#include "components/chat/ChatRecords.h"
#include "services/APIService.h"
#include "support/app/Grants.h"
#include "views/BroadcastSettingPage.h"
#include "views/BroadcastingViewPage.h"

#include <QNetworkReply>

/// The application on its way into the broadcast room, and in it.
class RoomApp : public TestApp
{
public:
    static inline const QString exitQuestion = "방송(시청)을 종료하시겠습니까?";
    static inline const QString startQuestion = "방송을 시작하시겠습니까?";

    explicit RoomApp(const QString &userId, Display display = Display::None)
        : TestApp(display)
    {
        startAs(userId);
    }

    BroadcastingViewPage *room() { return page<BroadcastingViewPage>(); }
    ChattingComponent &chat() { return *room()->audience()->chatComponent(); }
    /// The chat server's side of the channel that the user is in.
    sandbox::ChatRoom &chatRoom() { return sandbox.room(URLManager::channel_now_data->idx); }

    // These push the room as a list does.
    void openChannel(const QString &code)
    {
        grantChannel(*this, code);
        push(PageId::BroadcastingViewPage, URLManager::channel_now_data);
    }

    void openRecording(const QString &code)
    {
        grantRecording(*this, code);
        push(PageId::BroadcastingViewPage, URLManager::vod_now_data);
    }

    /// Starts from the set-up page, with the stored set-up.
    void openPreview()
    {
        selectTab(Tab::cast);
        awaitAnswers();
        page<BroadcastSettingPage>()->broadCastStart();
        settle();
    }

    void goOnAir()
    {
        room()->ownBroadcast()->broadcastingStartAlert();
        answer(startQuestion);
        awaitChat();
    }

    /// Waits until the user is among the viewers, and the room has laid itself out.
    void awaitChat()
    {
        expect(
            [this] { return room() && !viewer(ChatRecords::ownId()).isNull() && chatRoom().hasListeners(); },
            "the user is in the chat");
        clock.advance(100ms);
    }

    Value viewer(const QString &id) { return chat().userListArr()->find(id); }

    /// Comes before a long jump of the clock, in which a request under way would run out of time.
    static void awaitAnswers() { expect(isAllAnswered, "no request is under way"); }
    static bool isAllAnswered() { return APIService::http().findChildren<QNetworkReply *>().isEmpty(); }

    /// Hurries the clock along until the condition holds, at a pace that leaves the sockets their turn.
    void playUntil(const std::function<bool()> &condition, const QString &description)
    {
        const auto hasComeAbout = [&] {
            clock.advance(20ms);
            return condition();
        };
        expect(hasComeAbout, description);
    }

    void awaitMovingPictures()
    {
        const auto shown = [this] {
            return room() && room()->player() ? room()->player()->video().pictureCount() : 0;
        };
        playUntil([&, before = shown()] { return shown() >= before + 3; }, "the picture moves");
    }

    /// The room has gone with all that it held.
    void awaitRoomGone()
    {
        expect([this] { return !room(); }, "the room has gone");
        QVERIFY(!URLManager::channel_now_data);
        QVERIFY(URLManager::live_watch_data.isNull());
        QVERIFY(URLManager::vod_now_data.isNull() && URLManager::vod_watch_data.isNull());
        QVERIFY(device.capture.openCameras().isEmpty() && !device.capture.isMicrophoneOpen());
        QCOMPARE(device.shownOrientation, Orientation::Upright);
        AWAIT(sandbox.chatServer().peers().isEmpty() && sandbox.mediaServer().rtmp().peers().isEmpty());
    }

protected:
    /// Does not start the application.
    explicit RoomApp(Display display)
        : TestApp(display)
    {
    }
};
