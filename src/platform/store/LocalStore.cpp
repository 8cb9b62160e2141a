/*
 * Holds all values in memory as one record and writes the whole of it to the JSON file after each
 * change. Plain values pass through `get` and `set`, while protected ones are first sealed with a
 * key that is fetched from the key store when it is first needed. Until the key store answers,
 * protected writes and reads wait in the object. `finishProtectedWork` then handles the writes
 * before the reads, so a waiting read sees the text that was waiting with it.
 */
#include "platform/store/LocalStore.h"

#include "platform/core/Json.h"
#include "platform/store/PrivateDirectory.h"

#include <QDir>
#include <QSaveFile>

namespace {

// A file that cannot be opened, or whose content is not a record, gives an empty record, so
// `m_values` can take keys from the start.
Value readRecord(const QString &path)
{
    QFile file(path);
    const Value values = file.open(QFile::ReadOnly) ? Json::parse(file.readAll()) : Value();
    return values.isRecord() ? values : Value::record();
}

} // namespace

LocalStore::LocalStore(const QString &directory, const QString &name, KeyStore &keyStore)
    : m_path(QDir(QFileInfo(directory).absoluteFilePath()).filePath(name + ".json"))
    , m_values(readRecord(m_path))
    , m_keyStore(keyStore)
{
}

Value LocalStore::get(const QString &key) const
{
    return m_values[key].clone();
}

void LocalStore::set(const QString &key, const Value &value)
{
    // A newer value overrides a protected write that still waits for the key. Left there, the
    // older text would replace this value when the key store answers.
    m_waitingWrites.remove(key);
    if (value.isNull())
        m_values.remove(key);
    else
        m_values.set(key, value.clone());
    save();
}

void LocalStore::setProtected(const QString &key, const QString &text)
{
    set(key, m_box && !text.isNull() ? m_box->seal(text) : QString());
    if (!m_box && !text.isNull()) {
        // This must follow `set`, which takes the key out of the waiting writes and would drop the
        // text again.
        m_waitingWrites.insert(key, text);
        fetchKey();
    }
}

void LocalStore::getProtected(const QString &key, Callback<KeyStore::Outcome, const QString &> answer)
{
    // When nothing is stored or waiting under the key, the answer is `NotFound` whatever the key
    // store holds, so it is not asked.
    if (!m_box && (m_values.contains(key) || m_waitingWrites.contains(key))) {
        m_waitingReads.emplace_back(key, std::move(answer));
        fetchKey();
    } else {
        answerLater(key, answer);
    }
}

void LocalStore::save() const
{
    makePrivateDirectory(QFileInfo(m_path).path());
    QSaveFile file(m_path);
    const QByteArray bytes = Json::write(m_values);
    // The commit does not see a write that fails at the flush, and would put an empty file in the place of
    // the old one.
    const bool isSaved = file.open(QFile::WriteOnly)
                         && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
                         && file.write(bytes) == bytes.size() && file.flush() && file.commit();
    // A failed save leaves the old file in place. `m_values` keeps the new value, which the next
    // successful save writes along with the rest.
    if (!isSaved)
        qWarning("Cannot write %s: %s", qUtf8Printable(m_path), qUtf8Printable(file.errorString()));
}

void LocalStore::answerLater(const QString &key, const Callback<KeyStore::Outcome, const QString &> &answer)
{
    using enum KeyStore::Outcome;
    // The result is settled here and only its delivery is queued, so a later write does not change
    // this answer.
    const QString text = m_box ? m_box->open(m_values[key].toText()) : QString();
    const KeyStore::Outcome outcome = !text.isNull()                               ? Done
                                      : m_isKeyStoreAway && m_values.contains(key) ? Unavailable
                                                                                   : NotFound;
    QMetaObject::invokeMethod(
        this, [answer, outcome, text] { answer(outcome, text); }, Qt::QueuedConnection);
}

// Each store has a key of its own, which the key store knows by the path of the file.
void LocalStore::fetchKey()
{
    // One read serves all calls that wait. The flag falls in `finishProtectedWork`, so after a
    // failure the next protected call asks again.
    if (!std::exchange(m_isFetchingKey, true))
        m_keyStore.read(m_path, {this, &LocalStore::keyReadHandler});
}

void LocalStore::keyReadHandler(KeyStore::Outcome outcome, const QByteArray &key)
{
    m_box = SecretBox::withKey(key);
    m_isKeyStoreAway = outcome == KeyStore::Outcome::Unavailable;
    // A key store that does not answer may well hold a key, which a new one must not replace.
    if (m_box || outcome == KeyStore::Outcome::Unavailable || m_waitingWrites.isEmpty()) {
        finishProtectedWork();
        return;
    }
    // Reached only with a write to seal; a read alone never makes a key. The box comes into use
    // once the key is stored, as text sealed with a lost key could not be opened in a later run.
    const SecretBox box = SecretBox::withNewKey();
    const auto keyWrittenHandler = [this, box](KeyStore::Outcome written) {
        if (written == KeyStore::Outcome::Done)
            m_box = box;
        finishProtectedWork();
    };
    m_keyStore.write(m_path, box.key(), {this, keyWrittenHandler});
}

void LocalStore::finishProtectedWork()
{
    m_isFetchingKey = false;
    // The writes are moved out first, since `setProtected` removes keys from `m_waitingWrites` and
    // a receiver of the signal may add new ones during the loop.
    const auto writes = std::exchange(m_waitingWrites, {});
    for (const auto &[key, text] : writes.asKeyValueRange()) {
        if (m_box)
            setProtected(key, text);
        else
            emit protectedValueLost(key);
    }
    for (const auto &[key, answer] : std::exchange(m_waitingReads, {}))
        answerLater(key, answer);
}
