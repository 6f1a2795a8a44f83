#include "todo_file_fixture.h"

#include "todo_fixtures.h"

#include "models/todo_files.h"

#include <QDir>
#include <QFile>

namespace bench {

TodoFileFixture::TodoFileFixture(int count)
{
    // clock is a member built before this body runs, so today() is already usable.
    write(makeRealisticTodos(count, clock.today()));
}

TodoFileFixture::TodoFileFixture(TenYears)
{
    write(makeTenYearTodos(clock.today()));
}

void TodoFileFixture::write(const QList<Todo> &todos)
{
    QDir().mkpath(documents.path() + QStringLiteral("/Mivora"));
    QFile file(documents.path() + QStringLiteral("/Mivora/todos.json"));
    bytes = todo_files::encodeTodos(todos);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the benchmark's todos.json");
}

DataFolder TodoFileFixture::folder() const
{
    // The path is captured by value, but the folder it names goes away with the fixture.
    return DataFolder([path = documents.path()] { return path; });
}

} // namespace bench
