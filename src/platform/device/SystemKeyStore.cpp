#include "platform/device/SystemKeyStore.h"

#include "platform/core/Timer.h"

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

} // namespace

SystemKeyStore::SystemKeyStore(QString service)
    : m_service(std::move(service))
{
}

void SystemKeyStore::read(const QString &name, Callback<Outcome, const QByteArray &> answer)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    run(job, name, [job, answer](Outcome outcome) { answer(outcome, job->binaryData()); });
}

void SystemKeyStore::write(const QString &name, const QByteArray &secret, Callback<Outcome> answer)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setBinaryData(secret);
    run(job, name, answer);
}
