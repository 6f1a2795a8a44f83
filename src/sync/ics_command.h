#pragma once

#include "ics_exchange.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

class TodoProvider;

// An export or import asked for on the command line, and what it prints. A copy of the
// program that is already running on the data folder gets the request as one line and does
// the work itself, so that its list and the file stay in step.
namespace ics_command {

enum class Kind { exportFile, importFile };

struct Request
{
    Kind kind;
    // Absolute, so that the running copy finds the file whatever its working folder.
    QString path;
};

struct Result
{
    int exitCode = 0;
    QString output;
};

// The request as one line of text without its line break, and back; nothing for a line that
// is no request.
[[nodiscard]] QByteArray toLine(const Request &request);
[[nodiscard]] std::optional<Request> fromLine(QByteArrayView line);
// The result as one line to send back, and back; nothing for a line that is no result.
[[nodiscard]] QByteArray toAnswer(const Result &result);
[[nodiscard]] std::optional<Result> fromAnswer(QByteArrayView answer);

// Runs the request against the store and waits for it, including the store's save.
[[nodiscard]] Result run(TodoProvider &store, const Request &request);
// What an export that wrote `count` to-dos, or failed, prints.
[[nodiscard]] Result exported(qsizetype count, const std::optional<ics_exchange::Failure> &failure);
// Adds what an import read, against the store as it was at `readAtRevision`, and says what it
// did.
[[nodiscard]] Result imported(TodoProvider &store,
    std::variant<ics_file::Decoded, ics_exchange::Failure> read, quint64 readAtRevision);

} // namespace ics_command
