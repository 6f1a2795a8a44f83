/*
 * Turns an export or import request, and its result, into one line of text and back, and carries a
 * request out against the store. The two pairs toLine/fromLine and toAnswer/fromAnswer mirror each
 * other over the same prefixes and the same percent-encoding. run does the whole job on the
 * calling thread. exported and imported build what gets printed, and they serve both run and any
 * caller whose file work ended elsewhere. An import is checked against the store's ids as they
 * were at the revision it read, then added through ics_exchange::addToStore.
 */
#include "ics_command.h"

#include "ics_report.h"
#include "platform/clock.h"
#include "providers/todo_provider.h"

namespace ics_command {

namespace {

// Each prefix ends in a space, so the encoded path or the exit code follows it directly.
constexpr QByteArrayView kExport = "export-ics ";
constexpr QByteArrayView kImport = "import-ics ";
constexpr QByteArrayView kDone = "done ";

// Any text as one line of ASCII: a path may hold any character, and the output is many lines.
QByteArray lineOf(const QString &text)
{
    // '/' and space stay as they are, but line breaks, '%' and non-ASCII bytes become %XX, so the
    // result never holds a line break: "a b\n" gives "a b%0A".
    return text.toUtf8().toPercentEncoding("/ ");
}

QString textOf(QByteArrayView line)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(line.toByteArray()));
}

} // namespace

QByteArray toLine(const Request &request)
{
    return (request.kind == Kind::exportFile ? kExport : kImport).toByteArray()
        + lineOf(request.path);
}

std::optional<Request> fromLine(QByteArrayView line)
{
    // A line that is only a prefix, with nothing after it, matches neither entry, so a parsed
    // request never has an empty encoded path.
    for (const auto &[prefix, kind] :
        { std::pair { kExport, Kind::exportFile }, std::pair { kImport, Kind::importFile } }) {
        if (line.startsWith(prefix) && line.size() > prefix.size())
            return Request { kind, textOf(line.sliced(prefix.size())) };
    }
    return std::nullopt;
}

QByteArray toAnswer(const Result &result)
{
    // For example {1, "x"} gives "done 1 x". The output is encoded because imported joins its
    // lines with '\n'.
    return kDone.toByteArray() + QByteArray::number(result.exitCode) + ' ' + lineOf(result.output);
}

std::optional<Result> fromAnswer(QByteArrayView answer)
{
    if (!answer.startsWith(kDone))
        return std::nullopt;
    const QByteArrayView rest = answer.sliced(kDone.size());
    const qsizetype space = rest.indexOf(' ');
    bool ok = false;
    // space > 0 needs at least one character before the first space. With no space, or with the
    // space first, ok stays false and the answer is refused.
    const int exitCode = space > 0 ? rest.first(space).toInt(&ok) : 0;
    if (!ok)
        return std::nullopt;
    // Everything after the first space is output, so the spaces that lineOf leaves in the text do
    // not cut it short.
    return Result { exitCode, textOf(rest.sliced(space + 1)) };
}

Result exported(qsizetype count, const std::optional<ics_exchange::Failure> &failure)
{
    if (failure)
        return { 1, ics_report::failure(*failure) };
    return { 0, ics_report::exported(count) };
}

Result imported(TodoProvider &store, std::variant<ics_file::Decoded, ics_exchange::Failure> read,
    quint64 readAtRevision)
{
    // A failed read adds nothing and exits with 1.
    if (const auto *failure = std::get_if<ics_exchange::Failure>(&read))
        return { 1, ics_report::failure(*failure) };
    const ics_exchange::Imported done = ics_exchange::addToStore(
        store, std::move(std::get<ics_file::Decoded>(read)), readAtRevision);
    // The skipped count includes to-dos that addToStore found already present because the store
    // gained them after the read.
    QStringList lines { ics_report::imported(done.addedIds.size(), done.skipped.size()) };
    lines.append(ics_report::skippedLines(done.skipped));
    // The answer goes out only after the store's writes are done, so a caller that exits on it
    // finds the change saved.
    store.waitForWrites();
    return { 0, lines.join(QLatin1Char('\n')) };
}

Result run(TodoProvider &store, const Request &request)
{
    // One clock reading serves as the export's stamp (in UTC) and as the import's reading context.
    const LocalDateTime now = store.clock().now();
    if (request.kind == Kind::exportFile) {
        const QList<Todo> todos = store.todos();
        return exported(
            todos.size(), ics_exchange::exportTo(request.path, todos, now.toQDateTime().toUTC()));
    }
    // Gives decode the ids to skip as already present.
    QSet<QString> ids;
    for (const Todo &todo : store.todos())
        ids.insert(todo.id);
    // The revision passed is the one the ids were gathered at, because nothing on this thread
    // changes the store between the two readings.
    return imported(store, ics_exchange::readFrom(request.path, now, ids), store.todosRevision());
}

} // namespace ics_command
