#pragma once

#include "ics_file.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <variant>

class TodoProvider;

// The two file actions on .ics files, for the settings page and the command line alike.
namespace ics_exchange {

// A larger file is refused before it is read: no to-do list comes near it.
inline constexpr qint64 kMaxImportBytes = 50LL * 1024 * 1024;

enum class Problem { cannotRead, empty, tooLarge, notICalendar, cannotWrite };

struct Failure
{
    Problem problem;
    // The system's own words, for cannotRead and cannotWrite.
    QString detail;
};

// Writes every to-do to `path` as one .ics file through the writer the data files use (a
// temporary file, flushed, then renamed over the old one) and returns once it is on disk.
[[nodiscard]] std::optional<Failure> exportTo(
    const QString &path, const QList<Todo> &todos, const QDateTime &stamp);

// Reads the to-dos of an .ics file. It takes a while for a large file: call it off the UI
// thread. `presentIds` are the ids the store holds.
[[nodiscard]] std::variant<ics_file::Decoded, Failure> readFrom(
    const QString &path, const LocalDateTime &now, const QSet<QString> &presentIds);

// What an import put into the store.
struct Imported
{
    QSet<QString> addedIds;
    QList<todo_vtodo::Skipped> skipped;
};

// Adds what was read to the store in one change. What was read was checked against the ids
// the store had at `readAtRevision` (TodoProvider::todosRevision()); when the list changed
// since, a to-do whose id it got meanwhile is skipped as already present.
Imported addToStore(TodoProvider &store, ics_file::Decoded decoded, quint64 readAtRevision);

} // namespace ics_exchange
