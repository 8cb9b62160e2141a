/*
 * Encrypts texts with libsodium's secret box and packs nonce and cipher text into one Base64
 * string, so that `open` needs only this string and the key. Both factories see to a key of
 * `keyBytes` bytes, a length the library calls rely on without checking it.
 */
#include "platform/store/SecretBox.h"

#include <sodium.h>

namespace {

constexpr qsizetype keyBytes = crypto_secretbox_KEYBYTES;
constexpr qsizetype nonceBytes = crypto_secretbox_NONCEBYTES;
constexpr qsizetype macBytes = crypto_secretbox_MACBYTES;

const uchar *input(const QByteArray &bytes)
{
    return reinterpret_cast<const uchar *>(bytes.constData());
}

uchar *output(QByteArray &bytes)
{
    return reinterpret_cast<uchar *>(bytes.data());
}

} // namespace

SecretBox::SecretBox(QByteArray key)
    : m_key(std::move(key))
{
    // The library must be started before its other functions are used. Repeated calls are harmless
    // and return 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        qFatal("libsodium cannot start");
}

SecretBox SecretBox::withNewKey()
{
    SecretBox box(QByteArray(keyBytes, 0));
    crypto_secretbox_keygen(output(box.m_key));
    return box;
}

std::optional<SecretBox> SecretBox::withKey(const QByteArray &key)
{
    return key.size() == keyBytes ? std::optional(SecretBox(key)) : std::nullopt;
}

QString SecretBox::seal(const QString &text) const
{
    QByteArray nonce(nonceBytes, 0);
    // A nonce must not repeat under one key, so each call draws a new one. With 24 bytes of nonce
    // and 16 of tag, a text of 5 bytes becomes 45 bytes, or 60 Base64 characters.
    randombytes_buf(nonce.data(), nonceBytes);
    const QByteArray plain = text.toUtf8();
    QByteArray cipher(macBytes + plain.size(), 0);
    crypto_secretbox_easy(output(cipher), input(plain), plain.size(), input(nonce), input(m_key));
    return QString::fromLatin1((nonce + cipher).toBase64());
}

QString SecretBox::open(const QString &sealed) const
{
    const QByteArray bytes = QByteArray::fromBase64(sealed.toLatin1());
    // Shorter input would break the slicing below and give `plain` a negative size. Exactly 40
    // bytes is a sealed empty text.
    if (bytes.size() < nonceBytes + macBytes)
        return {};
    const QByteArray nonce = bytes.first(nonceBytes);
    const QByteArray cipher = bytes.sliced(nonceBytes);
    QByteArray plain(cipher.size() - macBytes, 0);
    if (crypto_secretbox_open_easy(output(plain), input(cipher), cipher.size(), input(nonce), input(m_key))
        != 0)
        return {};
    return QString::fromUtf8(plain);
}
