/*
 * Maps each kind of CalDAV client error to the problem the status line reports, one to one except
 * for not-found and the two refusal kinds.
 */
#include "sync_status.h"

namespace sync_status {

Problem fromError(const CalDavError &error, bool onList)
{
    using Kind = CalDavError::Kind;
    switch (error.kind) {
    case Kind::none:
        return Problem::none;
    case Kind::invalidAddress:
        return Problem::invalidAddress;
    case Kind::plainHttpRefused:
        return Problem::plainHttpRefused;
    case Kind::unreachable:
        return Problem::unreachable;
    case Kind::untrustedCertificate:
        return Problem::untrustedCertificate;
    case Kind::timedOut:
        return Problem::timedOut;
    case Kind::unauthorized:
        return Problem::credentialsRejected;
    case Kind::notFound:
        // A 404 on the chosen list means the list is gone; elsewhere it means no calendar home was
        // found.
        return onList ? Problem::listRemoved : Problem::noCalendarHome;
    case Kind::preconditionFailed:
    case Kind::refused:
        return Problem::refused;
    case Kind::serverError:
        return Problem::serverError;
    case Kind::badResponse:
        return Problem::badResponse;
    case Kind::noCalendarHome:
        return Problem::noCalendarHome;
    }
    // Reached only for a kind value outside the listed enumerators.
    return Problem::refused;
}

} // namespace sync_status
