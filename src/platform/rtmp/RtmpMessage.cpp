/*
 * Converts between raw RTMP messages and their typed forms: media packets, commands and user
 * control events. Parsing gives nothing for a body that does not fit, so callers test the result.
 * Writing takes the stream id from the caller, except for user control, whose subject is in the
 * body.
 */
#include "platform/rtmp/RtmpMessage.h"

#include "platform/rtmp/Amf0.h"

RtmpMessage RtmpMessage::control(Type type, quint32 number)
{
    RtmpMessage message{.type = type};
    Bytes::appendNumber(message.body, number, 4);
    return message;
}

std::optional<MediaPacket> MediaPacket::from(const RtmpMessage &message)
{
    const bool isAudio = message.type == RtmpMessage::Type::Audio;
    if ((!isAudio && message.type != RtmpMessage::Type::Video) || message.body.isEmpty())
        return std::nullopt;
    return MediaPacket{isAudio ? Kind::Audio : Kind::Video, message.timestampMs, message.body};
}

RtmpMessage MediaPacket::toMessage(quint32 streamId) const
{
    return {kind == Kind::Audio ? RtmpMessage::Type::Audio : RtmpMessage::Type::Video, streamId, timestampMs,
            body};
}

std::optional<RtmpCommand> RtmpCommand::parse(QByteArrayView body)
{
    const auto values = Amf0::readAll(body);
    if (!values || values->size() < 2 || values->front().type() != Value::Type::Text)
        return std::nullopt;
    RtmpCommand command{.name = values->at(0).toText(), .transaction = values->at(1).toInt()};
    // From "_result", 2, null, 1 come the name, transaction 2, null properties and the single
    // argument 1. With only two values, begin() + 3 would pass the end.
    if (values->size() > 2) {
        command.properties = values->at(2);
        command.arguments.assign(values->begin() + 3, values->end());
    }
    return command;
}

RtmpMessage RtmpCommand::toMessage(quint32 streamId) const
{
    // Properties are written even when null, as parse() takes the third value for them.
    return {.type = RtmpMessage::Type::Command,
            .streamId = streamId,
            .body = Amf0::write({name, transaction, properties}) + Amf0::write(arguments)};
}

Value RtmpCommand::argument(size_t index) const
{
    return index < arguments.size() ? arguments[index] : Value();
}

std::optional<UserControl> UserControl::parse(QByteArrayView body)
{
    ByteReader bytes(body);
    UserControl control{.event = Event(bytes.number(2)), .subject = bytes.number(4)};
    if (control.event == Event::BufferLength)
        control.bufferMs = bytes.number(4);
    // One check covers all reads: 6 bytes are needed, or 10 for a buffer length, and bytes beyond
    // these are ignored.
    return bytes.hasFailed() ? std::nullopt : std::optional(control);
}

RtmpMessage UserControl::toMessage() const
{
    RtmpMessage message{.type = RtmpMessage::Type::UserControl};
    Bytes::appendNumber(message.body, quint16(event), 2);
    Bytes::appendNumber(message.body, subject, 4);
    if (event == Event::BufferLength)
        Bytes::appendNumber(message.body, bufferMs, 4);
    return message;
}
