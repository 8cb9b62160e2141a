/*
 * Text goes through its UTF-8 bytes on the way to Base64 and back, and one helper makes the result
 * string for both directions.
 */
#include "platform/core/Base64.h"

namespace {

QString textOf(const QByteArray &utf8)
{
    // A null byte array, as decode passes after a failure, would otherwise become a null string.
    return utf8.isEmpty() ? QString("") : QString::fromUtf8(utf8);
}

} // namespace

QString Base64::encode(const QString &text)
{
    return text.isNull() ? QString() : textOf(text.toUtf8().toBase64());
}

QString Base64::decode(const QString &base64)
{
    if (base64.isNull())
        return {};
    // Some encoders break their output into lines.
    const QByteArray letters = base64.toUtf8().replace('\r', "").replace('\n', "");
    const auto bytes = QByteArray::fromBase64Encoding(letters, QByteArray::AbortOnBase64DecodingErrors);
    return textOf(bytes ? *bytes : QByteArray());
}
