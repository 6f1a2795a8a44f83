#pragma once

#include "models/local_date_time.h"
#include "sync/sync_status.h"

#include <QString>

#include <optional>

// The one status line of the sync card: what is happening, when the last sync was, or what went
// wrong in plain words.
namespace sync_status_text {

using sync_status::Activity;

struct Facts
{
    Activity activity = Activity::idle;
    sync_status::Problem problem = sync_status::Problem::none;
    bool listChosen = false;
    std::optional<LocalDateTime> lastSyncedAt;
    LocalDateTime now;
    // To-dos of the list that are not shown here (a recurrence Orvella cannot express).
    int leftOut = 0;
};

[[nodiscard]] QString statusLine(const Facts &facts);
// "今天 10:32", "昨天 10:32", "3月5日 10:32", "2024年3月5日 10:32".
[[nodiscard]] QString momentText(const LocalDateTime &moment, const LocalDateTime &now);

} // namespace sync_status_text
