#pragma once

#include "sync/caldav_client.h"

// What the sync is doing, and what stopped the last sign-in or sync, in the terms the status
// line speaks.
namespace sync_status {

enum class Activity { idle, signingIn, syncing };

enum class Problem {
    none,
    unreachable,
    timedOut,
    credentialsRejected,
    untrustedCertificate,
    listRemoved,
    plainHttpRefused,
    invalidAddress,
    noSecretStore,
    secretStoreFailed,
    serverError,
    badResponse,
    noCalendarHome,
    refused,
};

// `onList`: the request was about the chosen list, so a 404 means the list is gone.
[[nodiscard]] Problem fromError(const CalDavError &error, bool onList);

} // namespace sync_status
