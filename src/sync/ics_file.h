#pragma once

#include "todo_vtodo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>

#include <variant>

// A whole .ics file of to-dos: one VCALENDAR holding every to-do's components.
namespace ics_file {

[[nodiscard]] QByteArray encode(const QList<Todo> &todos, const todo_vtodo::WriteContext &context);

// Why a file gives no to-dos at all.
enum class Failure {
    empty,
    // Not iCalendar, or cut short before its end.
    notICalendar,
};

struct Decoded
{
    // In the order of the file.
    QList<Todo> todos;
    QList<todo_vtodo::Skipped> skipped;
};

// The to-dos of the file's VTODOs; its events, journal entries and other components are no
// to-dos and are passed over. A to-do whose UID is in `presentIds`, or came earlier in the
// file, is skipped as already present.
[[nodiscard]] std::variant<Decoded, Failure> decode(QByteArrayView text,
    const todo_vtodo::ReadContext &context, const QSet<QString> &presentIds = {});

} // namespace ics_file
