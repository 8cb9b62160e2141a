#include "platform/device/SystemKeyStore.h"

#include "platform/core/Timer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <qt6keychain/keychain.h>

namespace {

using Outcome = KeyStore::Outcome;

constexpr auto answerLimit = 5s;

Outcome outcomeOf(const QKeychain::Job &job)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return Outcome::Done;
    case QKeychain::EntryNotFound:
        return Outcome::NotFound;
    default:
        return Outcome::Unavailable;
    }
}

/// A job cannot be cancelled, and must not be deleted while it runs: one that takes too long is left to end
/// unheard, and then deletes itself.
void run(QKeychain::Job *job, const QString &name, const std::function<void(Outcome)> &answer)
{
    const auto finished = QObject::connect(
        job, &QKeychain::Job::finished, job, [job, answer] { answer(outcomeOf(*job)); },
        Qt::SingleShotConnection);
    Timer::after(answerLimit, job, [finished, answer] {
        if (QObject::disconnect(finished))
            answer(Outcome::Unavailable);
    });
    job->setInsecureFallback(false);
    job->setKey(name);
    job->start();
}

/// Whether the collection that keeps new secrets is locked, which hides them from a search. False when that
/// cannot be told in time.
void askWhetherLocked(const std::function<void(bool)> &answer)
{
    QDBusMessage get =
        QDBusMessage::createMethodCall("org.freedesktop.secrets", "/org/freedesktop/secrets/aliases/default",
                                       "org.freedesktop.DBus.Properties", "Get");
    get << "org.freedesktop.Secret.Collection"
        << "Locked";
    // The question starts no key ring of its own: where none runs, none is locked.
    get.setAutoStartService(false);
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(get));
    const auto finished = QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, watcher,
        [watcher, answer] {
            watcher->deleteLater();
            const QDBusPendingReply<QDBusVariant> reply = *watcher;
            answer(reply.isValid() && reply.value().variant().toBool());
        },
        Qt::SingleShotConnection);
    Timer::after(answerLimit, watcher, [watcher, finished, answer] {
        watcher->deleteLater();
        if (QObject::disconnect(finished))
            answer(false);
    });
}

} // namespace

SystemKeyStore::SystemKeyStore(QString service)
    : m_service(std::move(service))
{
}

void SystemKeyStore::read(const QString &name, Callback<Outcome, const QByteArray &> answer)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    run(job, name, [job, answer](Outcome outcome) {
        if (outcome != Outcome::NotFound)
            return answer(outcome, job->binaryData());
        // A locked key ring finds nothing, just as an empty one does, but may well hold the secret.
        askWhetherLocked(
            [answer](bool isLocked) { answer(isLocked ? Outcome::Unavailable : Outcome::NotFound, {}); });
    });
}

void SystemKeyStore::write(const QString &name, const QByteArray &secret, Callback<Outcome> answer)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setBinaryData(secret);
    run(job, name, answer);
}
