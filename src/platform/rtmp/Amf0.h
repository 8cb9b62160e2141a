#pragma once

#include "platform/core/Value.h"
#include "platform/rtmp/Bytes.h"

#include <QHash>

#include <optional>

/// The encoding of the values in calls, metadata and shared objects.
namespace Amf0 {

constexpr int maxDepth = 64;

/// Reads the values of one message. "Undefined" reads as null, a date as its number, and an ECMA array or a
/// typed object as a record. A reference gives the very list or record; one that would close a circle, null.
/// A reader lives no longer than the bytes that it reads.
class Reader
{
public:
    /// Fails the bytes when the value is malformed, too deep or too large.
    Value read(ByteReader &bytes) { return read(bytes, 0); }

private:
    /// A list or record that later values may refer to, with what each use of it costs.
    struct Container {
        Value value;
        qint64 weight = 0;
        int height = 0;
    };

    Value read(ByteReader &bytes, int depth);
    Value readText(ByteReader &bytes, int countWidth);
    QString readKey(ByteReader &bytes);
    Value readContainer(ByteReader &bytes, int depth, Value container, quint32 itemCount = 0);
    Value readReference(ByteReader &bytes, int depth);

    std::vector<Container> m_containers;
    /// Thousands of records with the same fields share their names, which are decoded once.
    QHash<QByteArrayView, QString> m_keys;
    /// Roughly the memory of all that was read, had each reference been a copy.
    qint64 m_weight = 0;
    int m_deepest = 0;
};

std::optional<std::vector<Value>> readAll(QByteArrayView bytes);

/// What lies deeper than `maxDepth` is written as null.
void append(QByteArray &out, const Value &value);
QByteArray write(const std::vector<Value> &values);

} // namespace Amf0
