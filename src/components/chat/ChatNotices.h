#pragma once

#include "platform/core/Value.h"

/// What the info lines of the chat say.
namespace ChatNotices {

inline const QString freezeReleased = "BJ님께서 채팅을 허용 하셨습니다.";

struct Notice {
    QString text;
    /// Somebody was put out of the room.
    bool isGrave = false;
};

/// By the line's `msgcode`; a line whose code has no text speaks through its `msg`.
Notice noticeOf(const Value &line);

} // namespace ChatNotices
