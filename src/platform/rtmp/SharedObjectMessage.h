#pragma once

#include "platform/rtmp/RtmpMessage.h"

struct SharedObjectEvent {
    enum class Type : quint8 {
        Use = 1,
        Release = 2,
        RequestChange = 3,
        Change = 4,
        Success = 5,
        Status = 7,
        Clear = 8,
        Remove = 9,
        RequestRemove = 10,
        UseSuccess = 11,
    };

    bool operator==(const SharedObjectEvent &) const = default;

    Type type = Type::Use;
    /// The slot, or the code of a status.
    QString name;
    /// The slot's value, or the level of a status.
    Value value;
};

/// What one end tells the other about one shared object. Events of other types than the above are skipped.
struct SharedObjectMessage {
    static std::optional<SharedObjectMessage> parse(QByteArrayView body);
    RtmpMessage toMessage() const;

    bool operator==(const SharedObjectMessage &) const = default;

    QString objectName;
    quint32 version = 0;
    std::vector<SharedObjectEvent> events;
};
