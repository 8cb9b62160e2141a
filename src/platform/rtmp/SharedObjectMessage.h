#pragma once

#include "platform/rtmp/Amf0.h"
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

/// Reads a message a few events at a time, so that a large one need not hold up the thread.
class SharedObjectReader
{
public:
    explicit SharedObjectReader(const QByteArray &body);
    Q_DISABLE_COPY_MOVE(SharedObjectReader)

    /// Reads up to that many more events, and says whether the message is done with.
    bool read(qsizetype mostEvents);
    /// Once it is done: null for a malformed message.
    std::optional<SharedObjectMessage> result();

private:
    bool isDone() const;

    const QByteArray m_body;
    ByteReader m_bytes;
    /// The rest of the event at hand, whose type may carry many slots.
    ByteReader m_payload{{}};
    SharedObjectEvent::Type m_type = SharedObjectEvent::Type::Use;
    Amf0::Reader m_values;
    SharedObjectMessage m_message;
};
