#include "ics_command.h"

#include "ics_report.h"
#include "platform/clock.h"
#include "providers/todo_provider.h"

namespace ics_command {

namespace {

constexpr QByteArrayView kExport = "export-ics ";
constexpr QByteArrayView kImport = "import-ics ";
constexpr QByteArrayView kExitCode = "exit ";

} // namespace

QByteArray toLine(const Request &request)
{
    // A path may hold any character but a line break, which ends the line here.
    return (request.kind == Kind::exportFile ? kExport : kImport).toByteArray()
        + request.path.toUtf8().toPercentEncoding("/ ") + '\n';
}

std::optional<Request> fromLine(QByteArrayView line)
{
    if (line.endsWith('\n'))
        line.chop(1);
    for (const auto &[prefix, kind] :
        { std::pair { kExport, Kind::exportFile }, std::pair { kImport, Kind::importFile } }) {
        if (line.startsWith(prefix) && line.size() > prefix.size())
            return Request { kind,
                QString::fromUtf8(
                    QByteArray::fromPercentEncoding(line.sliced(prefix.size()).toByteArray())) };
    }
    return std::nullopt;
}

QByteArray toAnswer(const Result &result)
{
    QByteArray answer;
    for (const QString &line : result.output.split(QLatin1Char('\n')))
        answer += "| " + line.toUtf8() + '\n';
    return answer + kExitCode.toByteArray() + QByteArray::number(result.exitCode) + '\n';
}

std::optional<Result> fromAnswer(QByteArrayView answer)
{
    QStringList lines;
    for (const QByteArray &line : answer.toByteArray().split('\n')) {
        if (line.startsWith("| ")) {
            lines.append(QString::fromUtf8(line.sliced(2)));
        } else if (line.startsWith(kExitCode)) {
            bool ok = false;
            const int exitCode = line.sliced(kExitCode.size()).toInt(&ok);
            if (ok)
                return Result { exitCode, lines.join(QLatin1Char('\n')) };
        }
    }
    return std::nullopt;
}

Result exported(qsizetype count, const std::optional<ics_exchange::Failure> &failure)
{
    if (failure)
        return { 1, ics_report::failure(*failure) };
    return { 0, ics_report::exported(count) };
}

Result imported(TodoProvider &store, std::variant<ics_file::Decoded, ics_exchange::Failure> read)
{
    if (const auto *failure = std::get_if<ics_exchange::Failure>(&read))
        return { 1, ics_report::failure(*failure) };
    const ics_exchange::Imported done
        = ics_exchange::addToStore(store, std::move(std::get<ics_file::Decoded>(read)));
    QStringList lines { ics_report::imported(done.addedIds.size(), done.skipped.size()) };
    lines.append(ics_report::skippedLines(done.skipped));
    store.waitForWrites();
    return { 0, lines.join(QLatin1Char('\n')) };
}

Result run(TodoProvider &store, const Request &request)
{
    const LocalDateTime now = store.clock().now();
    if (request.kind == Kind::exportFile) {
        const QList<Todo> todos = store.todos();
        return exported(
            todos.size(), ics_exchange::exportTo(request.path, todos, now.toQDateTime().toUTC()));
    }
    QSet<QString> ids;
    for (const Todo &todo : store.todos())
        ids.insert(todo.id);
    return imported(store, ics_exchange::readFrom(request.path, now, ids));
}

} // namespace ics_command
