#pragma once

#include <QString>

#include <functional>

// The system's store of secrets (the Secret Service, the Credential Manager). Passwords live
// only there: never in the settings, the data folder, a log line or a message.
class SecretStore
{
public:
    enum class Status {
        ok,
        notFound,
        // No secret store runs on this system; nothing can be kept.
        unavailable,
        failed,
    };

    struct Result
    {
        Status status = Status::ok;
        QString secret;
    };

    using Done = std::function<void(const Result &result)>;

    virtual ~SecretStore() = default;
    // Each calls `done` once, later, on the calling thread; none blocks.
    virtual void read(const QString &key, Done done) = 0;
    virtual void write(const QString &key, const QString &secret, Done done) = 0;
    virtual void remove(const QString &key, Done done) = 0;
};
