#pragma once

#include "platform/core/Value.h"
#include "platform/store/KeyStore.h"
#include "platform/store/SecretBox.h"

#include <QHash>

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

    /// Stores the text encrypted, with a key held by the key store. With no key store nothing is stored, an
    /// earlier value is gone and `protectedValueLost` follows. The last write of a key wins, whenever the key
    /// store answers. The null string removes the key.
    void setProtected(const QString &key, const QString &text);
    /// Answers from the event loop: `Done` with the text; `NotFound` with the null string when the key is
    /// absent or cannot be decrypted; `Unavailable` with it when a value is stored but the key store cannot
    /// be reached now, which leaves the value as it is.
    void getProtected(const QString &key, Callback<KeyStore::Outcome, const QString &> answer);

signals:
    /// A protected value was not stored, for want of a key store that answers.
    void protectedValueLost(const QString &key);

private:
    void save() const;
    void answerLater(const QString &key, const Callback<KeyStore::Outcome, const QString &> &answer);

    void fetchKey();
    void keyReadHandler(KeyStore::Outcome outcome, const QByteArray &key);
    void finishProtectedWork();

    QString m_path;
    Value m_values;

    KeyStore &m_keyStore;
    std::optional<SecretBox> m_box;
    bool m_isFetchingKey = false;
    bool m_isKeyStoreAway = false;
    /// What waits for the key store's answer, by key.
    QHash<QString, QString> m_waitingWrites;
    std::vector<std::pair<QString, Callback<KeyStore::Outcome, const QString &>>> m_waitingReads;
};
