#pragma once

#include "models/local_date_time.h"
#include "sync/todo_vtodo.h"

#include <QByteArray>

#include <optional>
#include <variant>

// One to-do as a calendar server keeps it: a resource's text read into a record, and a record
// written into the text the server will hold, over the server's own copy so that what other
// programs put there stays.
namespace remote_todo {

struct Decoded
{
    // Nothing: the resource holds no to-do (an event, a journal).
    std::variant<std::monostate, Todo, todo_vtodo::Skipped> content;
    // When the to-do last changed on the server's side: its LAST-MODIFIED, else its DTSTAMP.
    std::optional<LocalDateTime> changedAt;
};

// A text that is not iCalendar is a to-do that cannot be read, not a reason to fail.
[[nodiscard]] Decoded decode(const QByteArray &text, const todo_vtodo::ReadContext &context);

// The resource for `todo`: `serverText` (the copy the server holds, may be empty) with what
// Orvella maps replaced, and LAST-MODIFIED set to the write's stamp, so that another device
// can tell which of two changes came later.
[[nodiscard]] QByteArray encode(
    const Todo &todo, const QByteArray &serverText, const todo_vtodo::WriteContext &context);

} // namespace remote_todo
