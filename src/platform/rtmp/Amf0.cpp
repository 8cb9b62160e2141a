/*
 * Turns AMF0 bytes into values and back. Reading recurses from `read` into containers, which are
 * noted in the order they begin so that a later reference finds them by number. Weight and depth
 * are tallied along the way, with references counted at full size, and exceeding a limit fails the
 * bytes. A failed `ByteReader` is empty, which ends the loops, so `readAll` needs to ask only
 * once, at the end.
 */
#include "platform/rtmp/Amf0.h"

#include <bit>

namespace Amf0 {
namespace {

enum class Marker : quint8 {
    Number = 0,
    Boolean = 1,
    Text = 2,
    Object = 3,
    Null = 5,
    Undefined = 6,
    Reference = 7,
    EcmaArray = 8,
    ObjectEnd = 9,
    StrictArray = 10,
    Date = 11,
    LongText = 12,
    Unsupported = 13,
    Xml = 15,
    TypedObject = 16,
};

constexpr QByteArrayView objectEnd("\0\0\x09", 3);
constexpr qint64 maxWeight = 32 << 20;

double readDouble(ByteReader &bytes)
{
    // Read in a statement of its own, because the operands of `|` may be evaluated in either order
    // and the high half comes first in the bytes.
    const quint64 high = bytes.number(4);
    return std::bit_cast<double>(high << 32 | bytes.number(4));
}

void appendValue(QByteArray &out, const Value &value, int depth)
{
    const auto mark = [&out](Marker marker) { out.append(char(marker)); };
    // Only containers are cut: at depth 64 a number is still written, while a list becomes null.
    // The reader refuses containers from the same depth on, so nothing written here is nested too
    // deeply for it.
    const bool isTooDeep = depth >= maxDepth && (value.isList() || value.isRecord());
    switch (isTooDeep ? Value::Type::Null : value.type()) {
    case Value::Type::Null:
        mark(Marker::Null);
        break;
    case Value::Type::Boolean:
        mark(Marker::Boolean);
        out.append(char(value.isTruthy()));
        break;
    case Value::Type::Number: {
        const auto bits = std::bit_cast<quint64>(value.toNumber());
        mark(Marker::Number);
        Bytes::appendNumber(out, quint32(bits >> 32), 4);
        Bytes::appendNumber(out, quint32(bits), 4);
        break;
    }
    case Value::Type::Text: {
        const QByteArray utf8 = value.toText().toUtf8();
        const bool isLong = utf8.size() > Bytes::maxShortTextSize;
        mark(isLong ? Marker::LongText : Marker::Text);
        Bytes::appendNumber(out, utf8.size(), isLong ? 4 : 2);
        out.append(utf8);
        break;
    }
    case Value::Type::List:
        mark(Marker::StrictArray);
        Bytes::appendNumber(out, value.size(), 4);
        for (const Value &item : value.values())
            appendValue(out, item, depth + 1);
        break;
    case Value::Type::Record:
        mark(Marker::Object);
        for (const auto &[key, field] : value.entries()) {
            Bytes::appendText(out, key);
            appendValue(out, field, depth + 1);
        }
        out.append(objectEnd);
        break;
    }
}

} // namespace

Value Reader::read(ByteReader &bytes, int depth)
{
    Value value;
    // Past the end this gives 0, which passes for a Number; the bytes have failed by then, and
    // `readAll` discards the result.
    switch (Marker(bytes.number(1))) {
    case Marker::Number:
        value = readDouble(bytes);
        break;
    case Marker::Boolean:
        value = bytes.number(1) != 0;
        break;
    case Marker::Text:
        value = readText(bytes, 2);
        break;
    case Marker::LongText:
    case Marker::Xml:
        value = readText(bytes, 4);
        break;
    case Marker::Date:
        value = readDouble(bytes);
        bytes.take(2); // The time zone, which is always 0.
        break;
    case Marker::Object:
        value = readContainer(bytes, depth, Value::record());
        break;
    case Marker::EcmaArray:
        bytes.take(4); // A count that writers get wrong; the end marker decides.
        value = readContainer(bytes, depth, Value::record());
        break;
    case Marker::TypedObject:
        bytes.text(); // The name of its class.
        value = readContainer(bytes, depth, Value::record());
        break;
    case Marker::StrictArray:
        value = readContainer(bytes, depth, Value::list(), bytes.number(4));
        break;
    case Marker::Reference:
        value = readReference(bytes, depth);
        break;
    case Marker::Null:
    case Marker::Undefined:
    case Marker::Unsupported:
        break;
    default:
        bytes.fail();
    }
    // Charged for nulls too, or a long array of them would seem to cost nothing.
    m_weight += sizeof(Value::Entry);
    // Direct nesting is already stopped in `readContainer`; only a reference can take `m_deepest`
    // past the limit.
    if (m_weight > maxWeight || m_deepest > maxDepth)
        bytes.fail();
    return value;
}

Value Reader::readText(ByteReader &bytes, int countWidth)
{
    const QString text = bytes.text(countWidth);
    m_weight += text.size();
    return text;
}

QString Reader::readKey(ByteReader &bytes)
{
    const QByteArrayView utf8 = bytes.take(bytes.number(2));
    auto known = m_keys.constFind(utf8);
    if (known == m_keys.cend())
        known = m_keys.insert(utf8, QString::fromUtf8(utf8));
    // Counted at each use, although the decoded text is shared.
    m_weight += known->size();
    return *known;
}

Value Reader::readContainer(ByteReader &bytes, int depth, Value container, quint32 itemCount)
{
    if (depth >= maxDepth) {
        bytes.fail();
        return {};
    }
    // Its place stays null until it is whole, which is what breaks a circle.
    const size_t index = m_containers.size();
    m_containers.emplace_back();
    const qint64 weightBefore = m_weight;
    // Measured afresh from here, so that the height of this container alone can be noted; the
    // greater depth is restored at the end.
    const int deepestBefore = std::exchange(m_deepest, depth + 1);

    if (container.isList()) {
        // The count comes from the input and may be far too high, so the loop also ends when the
        // bytes run out.
        for (; itemCount > 0 && !bytes.hasFailed(); --itemCount)
            container.append(read(bytes, depth + 1));
    } else {
        while (!bytes.hasFailed() && !bytes.rest().startsWith(objectEnd)) {
            const QString key = readKey(bytes);
            container.set(key, read(bytes, depth + 1));
        }
        bytes.take(objectEnd.size());
    }

    // Found again by index, because containers read inside may have moved the vector's storage. A
    // list at depth 2 that holds one empty list brings `m_deepest` to 4 and so gets the height 2;
    // referred to at depth 63, it would reach 65 and fail.
    m_containers[index] = {container, m_weight - weightBefore, m_deepest - depth};
    m_deepest = std::max(m_deepest, deepestBefore);
    return container;
}

Value Reader::readReference(ByteReader &bytes, int depth)
{
    const quint32 index = bytes.number(2);
    if (index >= m_containers.size()) {
        bytes.fail();
        return {};
    }
    const Container &container = m_containers[index];
    // If each list refers twice to the one before, the full size doubles at every step. Charging
    // it here makes such short input meet `maxWeight` early.
    m_weight += container.weight;
    m_deepest = std::max(m_deepest, depth + container.height);
    return container.value;
}

std::optional<std::vector<Value>> readAll(QByteArrayView input)
{
    ByteReader bytes(input);
    Reader reader;
    std::vector<Value> values;
    while (!bytes.atEnd())
        values.push_back(reader.read(bytes));
    // One malformed value voids those read before it as well.
    if (bytes.hasFailed())
        return std::nullopt;
    return values;
}

void append(QByteArray &out, const Value &value)
{
    appendValue(out, value, 0);
}

QByteArray write(const std::vector<Value> &values)
{
    QByteArray out;
    for (const Value &value : values)
        append(out, value);
    return out;
}

} // namespace Amf0
