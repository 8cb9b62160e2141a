#pragma once

#include "components/player/Player.h"
#include "platform/core/LaterPtr.h"
#include "support/app/Grants.h"

/// A player in a container of its own, wired as the room wires it, with all that it has reported.
template<typename Kind>
struct PlayerRig {
    PlayerRig()
    {
        Player *const base = player.get();
        QObject::connect(base, &Player::started, &container, [this] { heard << "started"; });
        QObject::connect(base, &Player::closed, &container, [this] { heard << "closed"; });
        QObject::connect(base, &Player::stopped, &container, [this] { heard << "stopped"; });
        QObject::connect(base, &Player::close, &container,
                         [this](const BroadCastCloseEvent &event) { closeTypes << event.closeType; });
        player->setVol(50);
    }

    Kind *operator->() const { return player.get(); }

    /// From back to front.
    QList<const Video *> shown()
    {
        QList<const Video *> videos;
        for (const VideoRow &row : container.videos()->rows())
            videos << row.video;
        return videos;
    }

    QStringList heard;
    QList<CloseType> closeTypes;
    VideoContainer container;
    LaterPtr<Kind> player = makeLater<Kind>(container);
};

[[nodiscard]] inline bool moves(const Video &video)
{
    const int before = video.pictureCount();
    return waitUntil([&] { return video.pictureCount() >= before + 3; });
}

inline sandbox::RtmpServer &mediaRtmp(TestApp &app)
{
    return app.sandbox.mediaServer().rtmp();
}

/// The arguments of each connect to the media server.
inline Value connects(TestApp &app)
{
    Value all = Value::list();
    for (const sandbox::Call &call : mediaRtmp(app).calls("connect"))
        all.append(Value::list(call.arguments));
    return all;
}

inline bool holdsNoDevice(const TestApp &app)
{
    return app.device.capture.openCameras().isEmpty() && !app.device.capture.isMicrophoneOpen();
}
