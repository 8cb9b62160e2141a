/*
 * Reads and writes shared object messages: a header with name, version and flags, then events that
 * each give a type, a payload size and a payload. SharedObjectReader takes the body apart in
 * steps, and parse() runs it to the end at once. A change may hold many slots, so the reader keeps
 * the unread rest in m_payload between steps. Call result() after read() has returned true.
 */
#include "platform/rtmp/SharedObjectMessage.h"

#include "platform/rtmp/Amf0.h"

namespace {

using Type = SharedObjectEvent::Type;

/// The persistence flags and a reserved field; all zero for our objects.
constexpr qsizetype flagsSize = 8;
// An event can be as small as 5 bytes on the wire, so a body of 8 MiB could otherwise grow to over
// a million of them in memory.
constexpr size_t maxEvents = 1 << 18;

bool carriesSlots(Type type)
{
    return type == Type::Change || type == Type::RequestChange;
}

/// Of an event that carries no slots.
std::optional<SharedObjectEvent> readEvent(Type type, ByteReader &payload)
{
    switch (type) {
    case Type::Use:
    case Type::Release:
    case Type::Clear:
    case Type::UseSuccess:
        return SharedObjectEvent{type};
    case Type::Success:
    case Type::Remove:
    case Type::RequestRemove:
        return SharedObjectEvent{type, payload.text()};
    case Type::Status:
        return SharedObjectEvent{type, payload.text(), payload.text()};
    default:
        return std::nullopt;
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
        // One slot for each event, so a change read with three slots is written back as three
        // events.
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
    SharedObjectReader reader(body.toByteArray());
    reader.read(std::numeric_limits<qsizetype>::max());
    return reader.result();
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

SharedObjectReader::SharedObjectReader(const QByteArray &body)
    : m_body(body)
    , m_bytes(m_body)
{
    m_message.objectName = m_bytes.text();
    m_message.version = m_bytes.number(4);
    m_bytes.take(flagsSize);
}

bool SharedObjectReader::read(qsizetype mostEvents)
{
    // A step is one event header or one slot: a change with two slots takes three steps and yields
    // two events.
    for (; mostEvents > 0 && !isDone(); --mostEvents) {
        if (carriesSlots(m_type) && !m_payload.atEnd()) {
            m_message.events.push_back({m_type, m_payload.text(), m_values.read(m_payload)});
        } else {
            m_type = Type(m_bytes.number(1));
            m_payload = ByteReader(m_bytes.take(m_bytes.number(4)));
            if (const auto event = readEvent(m_type, m_payload))
                m_message.events.push_back(*event);
        }
        // Failing the outer reader ends the loop and makes result() give nothing.
        if (m_payload.hasFailed() || m_message.events.size() > maxEvents)
            m_bytes.fail();
    }
    return isDone();
}

std::optional<SharedObjectMessage> SharedObjectReader::result()
{
    if (!isDone() || m_bytes.hasFailed())
        return std::nullopt;
    return std::move(m_message);
}

bool SharedObjectReader::isDone() const
{
    // The last payload has already left m_bytes, so its end alone does not mean that all slots are
    // read.
    return m_bytes.hasFailed() || (m_bytes.atEnd() && (!carriesSlots(m_type) || m_payload.atEnd()));
}
