/*
 * Answers reads and writes from a table shared by the whole process. Each request is queued, so
 * its answer comes from the event loop and never before the call returns.
 */
#include "support/device/FakeKeyStore.h"

#include <QHash>

namespace {

QHash<QString, QByteArray> secrets;

} // namespace

void FakeKeyStore::forgetEverything()
{
    secrets.clear();
}

void FakeKeyStore::read(const QString &name, Callback<Outcome, const QByteArray &> answer)
{
    const auto work = [this, name, answer] {
        // Looked up when the work runs, so a change of `isAvailable` still affects requests
        // already queued.
        if (isAvailable)
            answer(secrets.contains(name) ? Outcome::Done : Outcome::NotFound, secrets.value(name));
        else
            answer(Outcome::Unavailable, {});
    };
    QMetaObject::invokeMethod(this, work, Qt::QueuedConnection);
}

void FakeKeyStore::write(const QString &name, const QByteArray &secret, Callback<Outcome> answer)
{
    const auto work = [this, name, secret, answer] {
        // While the store is unavailable, an earlier secret of that name stays as it was.
        if (isAvailable)
            secrets.insert(name, secret);
        answer(isAvailable ? Outcome::Done : Outcome::Unavailable);
    };
    QMetaObject::invokeMethod(this, work, Qt::QueuedConnection);
}
