#pragma once

#include "platform/core/Value.h"

#include <QByteArray>

namespace Json {

/// Null when the bytes are not one JSON value. The fields of a record come sorted by their keys, and an
/// invalid UTF-8 sequence in a text reads as U+FFFD.
Value parse(const QByteArray &utf8);

/// Compact JSON. A number that is not finite is written as null.
QByteArray write(const Value &value);

} // namespace Json
