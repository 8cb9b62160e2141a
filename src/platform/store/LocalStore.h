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

    /// Stores the text encrypted, with a key held by the key store. With no key store nothing is stored and
    /// an earlier value is gone. The last write of a key wins, whenever the key store answers.
    /// The null string removes the key.
    void setProtected(const QString &key, const QString &text);
    /// Answers from the event loop; with the null string when the key is absent or cannot be decrypted.
    void getProtected(const QString &key, Callback<const QString &> answer);

private:
    void save() const;
    void answerLater(const QString &key, const Callback<const QString &> &answer);

    void fetchKey();
    void keyReadHandler(KeyStore::Outcome outcome, const QByteArray &key);
    void finishProtectedWork();

    QString m_path;
    Value m_values;

    KeyStore &m_keyStore;
    std::optional<SecretBox> m_box;
    bool m_isFetchingKey = false;
    /// What waits for the key store's answer, by key.
    QHash<QString, QString> m_waitingWrites;
    std::vector<std::pair<QString, Callback<const QString &>>> m_waitingReads;
};
