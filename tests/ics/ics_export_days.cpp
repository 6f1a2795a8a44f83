// Writes what the Python checks of exported files compare against: the .ics file of a
// todos.json, and for each to-do the days it shows on between two dates by the store's own
// date rule, each with whether it is done that day.
//
//   ics_export_days TODOS_JSON OUT_ICS OUT_DAYS_JSON FIRST_DAY LAST_DAY

#include "models/json_text.h"
#include "models/todo_files.h"
#include "sync/ics_file.h"

#include <QCoreApplication>
#include <QFile>

#include <boost/json.hpp>

#include <cstdio>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6) {
        std::fprintf(
            stderr, "usage: ics_export_days TODOS_JSON OUT_ICS OUT_DAYS_JSON FIRST LAST\n");
        return 2;
    }
    QFile input(args.at(1));
    if (!input.open(QIODevice::ReadOnly))
        return 1;
    const QList<Todo> todos = todo_files::decodeTodos(input.readAll());
    const QDateTime stamp(QDate(2025, 3, 7), QTime(12, 0), Qt::UTC);
    if (!writeFile(args.at(2), ics_file::encode(todos, { stamp })))
        return 1;

    const QDate first = QDate::fromString(args.at(4), Qt::ISODate);
    const QDate last = QDate::fromString(args.at(5), Qt::ISODate);
    boost::json::object days;
    for (const Todo &todo : todos) {
        boost::json::object shown;
        for (QDate day = first; day <= last; day = day.addDays(1)) {
            if (isTodoOnDate(todo, day))
                shown[dateKeyOf(day).toStdString()] = todo.isCompletedForDate(LocalDateTime(day));
        }
        days[todo.id.toStdString()] = std::move(shown);
    }
    return writeFile(args.at(3), json_text::serialize(days)) ? 0 : 1;
}
