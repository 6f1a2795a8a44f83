// Writes a data folder holding a todos.json of 10,000 realistic to-dos, as a long-time user's
// machine has it, for start-up measurements taken from outside the program.
//
//   write_todo_folder FOLDER
#include "todo_fixtures.h"

#include "models/todo_files.h"

#include <QDate>
#include <QDir>
#include <QSaveFile>

#include <cstdio>

namespace {

constexpr int kTodoCount = 10'000;

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_todo_folder FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QSaveFile todos(folder + QStringLiteral("/todos.json"));
    if (!QDir().mkpath(folder) || !todos.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s/todos.json\n", argv[1]);
        return 1;
    }
    todos.write(
        todo_files::encodeTodos(bench::makeRealisticTodos(kTodoCount, QDate::currentDate())));
    return todos.commit() ? 0 : 1;
}
