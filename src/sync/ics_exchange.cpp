/*
 * Writes to-dos to an .ics file, reads one back, and puts what was read into the store. exportTo
 * runs a FileWriter to completion and turns its error report into a Failure. readFrom enforces the
 * size limit and maps the ics_file failures onto Problem. addToStore checks ids again only when
 * the store's revision has moved since the read, then adds everything in one call.
 */
#include "ics_exchange.h"

#include "providers/todo_provider.h"
#include "storage/file_writer.h"

#include <QFile>
#include <QFileInfo>

#include <mutex>

namespace ics_exchange {

std::optional<Failure> exportTo(
    const QString &path, const QList<Todo> &todos, const QDateTime &stamp)
{
    // The error callback writes failure under this mutex, and failure is read only after the
    // writer is gone.
    std::mutex mutex;
    std::optional<Failure> failure;
    {
        FileWriter writer([path] { return path; },
            [&](const QString &error) {
                const std::lock_guard lock(mutex);
                failure = Failure { Problem::cannotWrite, error };
            });
        writer.save([todos, stamp] { return ics_file::encode(todos, { stamp }); });
        writer.waitForIdle();
    }
    return failure;
}

std::variant<ics_file::Decoded, Failure> readFrom(
    const QString &path, const LocalDateTime &now, const QSet<QString> &presentIds)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure { Problem::cannotRead, file.errorString() };
    // The size is checked before anything is read, so an oversized file is never loaded.
    if (file.size() > kMaxImportBytes)
        return Failure { Problem::tooLarge, {} };
    // Reading one byte past the limit is enough to tell that the file went beyond it.
    const QByteArray text = file.read(kMaxImportBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return Failure { Problem::cannotRead, file.errorString() };
    // A file that grew while it was read, or one without a size (a pipe).
    if (text.size() > kMaxImportBytes)
        return Failure { Problem::tooLarge, {} };
    // decode itself skips ids in presentIds, and ids that came earlier in the file.
    const auto decoded = ics_file::decode(text, { now }, presentIds);
    if (const auto *failure = std::get_if<ics_file::Failure>(&decoded))
        return Failure {
            *failure == ics_file::Failure::empty ? Problem::empty : Problem::notICalendar, {}
        };
    return std::get<ics_file::Decoded>(decoded);
}

Imported addToStore(TodoProvider &store, ics_file::Decoded decoded, quint64 readAtRevision)
{
    Imported imported { {}, std::move(decoded.skipped) };
    // Looked up in a set of their own: finding an id the list lacks searches the whole list.
    QSet<QString> present;
    // With the same revision, the ids were already checked during decode, so present stays empty.
    // At revision 7 when read and 8 now, it is rebuilt from the current list.
    if (store.todosRevision() != readAtRevision) {
        for (const Todo &todo : store.todos())
            present.insert(todo.id);
    }
    QList<Todo> added;
    added.reserve(decoded.todos.size());
    for (Todo &todo : decoded.todos) {
        if (present.contains(todo.id)) {
            // Skipped with an empty detail, like the duplicates that decode finds.
            imported.skipped.append(
                { todo_vtodo::SkipReason::alreadyPresent, todo.id, todo.title, {} });
            continue;
        }
        imported.addedIds.insert(todo.id);
        added.append(std::move(todo));
    }
    // All to-dos go in with a single call, even when the list is empty.
    store.addTodos(added);
    return imported;
}

} // namespace ics_exchange
