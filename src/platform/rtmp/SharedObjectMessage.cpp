#include "platform/rtmp/SharedObjectMessage.h"

#include "platform/rtmp/Amf0.h"

namespace {

using Type = SharedObjectEvent::Type;

/// The persistence flags and a reserved field; all zero for our objects.
constexpr qsizetype flagsSize = 8;
constexpr size_t maxEvents = 1 << 18;

void readEvent(Type type, ByteReader &payload, Amf0::Reader &values, std::vector<SharedObjectEvent> &events)
{
    switch (type) {
    case Type::Use:
    case Type::Release:
    case Type::Clear:
    case Type::UseSuccess:
        events.push_back({type});
        break;
    case Type::Success:
    case Type::Remove:
    case Type::RequestRemove:
        events.push_back({type, payload.text()});
        break;
    case Type::Status:
        events.push_back({type, payload.text(), payload.text()});
        break;
    case Type::Change:
    case Type::RequestChange:
        while (!payload.atEnd())
            events.push_back({type, payload.text(), values.read(payload)});
        break;
    }
}

QByteArray payloadOf(const SharedObjectEvent &event)
{
    QByteArray payload;
    switch (event.type) {
    case Type::Success:
    case Type::Remove:
    case Type::RequestRemove:
        Bytes::appendText(payload, event.name);
        break;
    case Type::Status:
        Bytes::appendText(payload, event.name);
        Bytes::appendText(payload, event.value.toText());
        break;
    case Type::Change:
    case Type::RequestChange:
        Bytes::appendText(payload, event.name);
        Amf0::append(payload, event.value);
        break;
    default:
        break;
    }
    return payload;
}

} // namespace

std::optional<SharedObjectMessage> SharedObjectMessage::parse(QByteArrayView body)
{
    ByteReader bytes(body);
    SharedObjectMessage message{.objectName = bytes.text(), .version = bytes.number(4)};
    bytes.take(flagsSize);
    Amf0::Reader values;
    while (!bytes.atEnd()) {
        const auto type = Type(bytes.number(1));
        ByteReader payload(bytes.take(bytes.number(4)));
        readEvent(type, payload, values, message.events);
        if (payload.hasFailed() || message.events.size() > maxEvents)
            bytes.fail();
    }
    if (bytes.hasFailed())
        return std::nullopt;
    return message;
}

RtmpMessage SharedObjectMessage::toMessage() const
{
    QByteArray body;
    Bytes::appendText(body, objectName);
    Bytes::appendNumber(body, version, 4);
    body.append(flagsSize, '\0');
    for (const SharedObjectEvent &event : events) {
        const QByteArray payload = payloadOf(event);
        body.append(char(event.type));
        Bytes::appendNumber(body, payload.size(), 4);
        body.append(payload);
    }
    return {.type = RtmpMessage::Type::SharedObject, .body = body};
}
