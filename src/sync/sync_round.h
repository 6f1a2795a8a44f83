#pragma once

#include "sync/caldav_client.h"
#include "sync/sync_state.h"

#include <functional>

// One sync of the chosen list once the account and the list are known to work: the server's
// changes read, merged with this machine's, and sent back. It keeps `state` (items, token)
// up to date as it goes and answers once, with the error that ended it or none.
class SyncRound
{
public:
    using Done = std::function<void(const CalDavError &error)>;

    virtual ~SyncRound() = default;
    virtual void run(CalDavClient &client, const QUrl &list, SyncState &state, Done done) = 0;
};
