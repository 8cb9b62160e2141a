#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

enum class RoomState {
    /// The caster's preview.
    liveBroBefore,
    /// The caster is on air, also in a 1:1 broadcast.
    liveBroAfter,
    /// A viewer of a live channel.
    watchBro,
    /// A 1:1 viewer, or a 1:1 caster whose start has yet to be granted.
    multiBro,
    /// A viewer of a recording.
    viewVod,
};

/// What the user is in the room, and what the room therefore holds.
struct RoomRole {
    Q_GADGET
    QML_VALUE_TYPE(roomRole)
    Q_PROPERTY(bool isCaster MEMBER isCaster)
    Q_PROPERTY(bool isPreview READ isPreview)
    Q_PROPERTY(bool isLiveViewer READ isLiveViewer)
    Q_PROPERTY(bool isVodViewer READ isVodViewer)
    Q_PROPERTY(bool hasChat READ hasChat)
    Q_PROPERTY(bool sendsCamera READ sendsCamera)

public:
    RoomState state = RoomState::liveBroBefore;
    bool isCaster = false;

    bool isPreview() const { return state == RoomState::liveBroBefore; }
    bool isLiveViewer() const { return state == RoomState::watchBro; }
    bool isVodViewer() const { return state == RoomState::viewVod; }
    bool hasChat() const { return !isPreview() && !isVodViewer(); }
    bool sendsCamera() const { return state == RoomState::liveBroAfter || state == RoomState::multiBro; }
};
