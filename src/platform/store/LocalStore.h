#pragma once

#include "platform/core/Value.h"
#include "platform/store/KeyStore.h"

/// A named key-value store in one file that only its owner can read. Each write is on disk at once and
/// atomically; a damaged file reads as empty.
class LocalStore : public QObject
{
    Q_OBJECT

public:
    LocalStore(const QString &directory, const QString &name, KeyStore &keyStore);

    /// Null for a key that is absent.
    Value get(const QString &key) const;
    /// Null removes the key.
    void set(const QString &key, const Value &value);

    /// Stores the text encrypted, with a key held by the key store. With no key store nothing is stored and
    /// an earlier value is gone. The last write of a key wins, whenever the key store answers.
    void setProtected(const QString &key, const QString &text);
    /// Answers from the event loop; with the null string when the key is absent or cannot be decrypted.
    void getProtected(const QString &key, Callback<const QString &> answer);
};
