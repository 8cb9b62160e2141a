#pragma once

/// Why a player or the chat asks the room to end.
enum class CloseType {
    none,
    streamNotFoundClose,
    /// The caster has refused the 1:1 request.
    multiCancelClose,
    /// The hearts did not suffice for a 1:1 payment.
    notMoneyClose,
    /// The user has left the chat.
    userOut,
    /// The user leaves a room that has no chat: a preview or a recording.
    userOutNoChat,
    adminClose,
    casterClose,
    kickoutClose,
    /// Kicked for being below a fan channel's level.
    bugKickoutClose,
    /// Kicked for a payment that failed its check.
    heartKickoutClose,
    /// Dropped by the chat server.
    userFlick,
    /// The broadcast's settings have changed.
    userUpdate,
    /// The caster's own publishing has ended, or could not begin, without his asking.
    publishClose,
    vodStop,
};

/// The payload of the players' and the chat's requests to close or stop.
struct BroadCastCloseEvent {
    static constexpr CloseType KICKOUT_CLOSE = CloseType::kickoutClose;
    static constexpr CloseType CASTER_CLOSE = CloseType::casterClose;
    static constexpr CloseType STREAM_NOT_FOUND_CLOSE = CloseType::streamNotFoundClose;

    CloseType closeType = CloseType::none;
};
