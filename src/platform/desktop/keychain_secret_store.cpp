/*
 * Runs QtKeychain jobs under one fixed service name, with each secret filed by its key, and turns
 * each finished job into one call of the caller's callback carrying a status and, for reads, the
 * text.
 */
#include "keychain_secret_store.h"

#include <qt6keychain/keychain.h>

namespace {

const QString kService = QStringLiteral("Orvella");

// A missing entry and a missing backend get their own statuses, so the caller can tell "never
// stored" and "no store here" apart from a real failure.
SecretStore::Status statusOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return SecretStore::Status::ok;
    case QKeychain::EntryNotFound:
        return SecretStore::Status::notFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return SecretStore::Status::unavailable;
    default:
        return SecretStore::Status::failed;
    }
}

// Starts `job` and answers `done` when it ends; the job deletes itself afterwards.
template <typename Job, typename Answer>
void run(Job *job, const QString &key, SecretStore::Done done, Answer answer)
{
    job->setAutoDelete(true);
    // Without a secret service QtKeychain could keep the secret in a plain settings file.
    job->setInsecureFallback(false);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, job,
        [job, done = std::move(done), answer](QKeychain::Job *) {
            // Runs when the job ends, whether it succeeded or not; `answer` gives the text that
            // was read, or an empty string for writes and removals.
            done(SecretStore::Result { statusOf(job->error()), answer(job) });
        });
    job->start();
}

} // namespace

void KeychainSecretStore::read(const QString &key, Done done)
{
    run(new QKeychain::ReadPasswordJob(kService), key, std::move(done),
        [](QKeychain::ReadPasswordJob *job) { return job->textData(); });
}

void KeychainSecretStore::write(const QString &key, const QString &secret, Done done)
{
    auto *job = new QKeychain::WritePasswordJob(kService);
    job->setTextData(secret);
    run(job, key, std::move(done), [](QKeychain::WritePasswordJob *) { return QString(); });
}

void KeychainSecretStore::remove(const QString &key, Done done)
{
    run(new QKeychain::DeletePasswordJob(kService), key, std::move(done),
        [](QKeychain::DeletePasswordJob *) { return QString(); });
}
