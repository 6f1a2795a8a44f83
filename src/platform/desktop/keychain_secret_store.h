#pragma once

#include "platform/secret_store.h"

// The system's secret store through QtKeychain: the Secret Service on Linux, the Credential
// Manager on Windows. Where none runs, it says so; it never falls back to a plain-text file.
class KeychainSecretStore final : public SecretStore
{
public:
    void read(const QString &key, Done done) override;
    void write(const QString &key, const QString &secret, Done done) override;
    void remove(const QString &key, Done done) override;
};
