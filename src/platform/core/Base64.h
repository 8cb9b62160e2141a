#pragma once

#include <QString>

/// The padded standard alphabet, over the UTF-8 bytes of a text. Both directions keep a null string null.
namespace Base64 {

QString encode(const QString &text);

/// What is not valid Base64 gives the empty text.
QString decode(const QString &base64);

} // namespace Base64
