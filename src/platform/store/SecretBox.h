#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Authenticated encryption of short texts under one key.
class SecretBox
{
public:
    static SecretBox withNewKey();
    /// Nothing when the bytes are no key.
    static std::optional<SecretBox> withKey(const QByteArray &key);

    const QByteArray &key() const { return m_key; }

    /// Base64 text that differs from call to call.
    QString seal(const QString &text) const;
    /// The null string for what was changed, or not sealed with this key.
    QString open(const QString &sealed) const;

private:
    explicit SecretBox(QByteArray key);

    QByteArray m_key;
};
