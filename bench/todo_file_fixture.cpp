#include "todo_file_fixture.h"

#include "todo_fixtures.h"

#include "models/todo_files.h"

#include <QDir>
#include <QFile>

namespace bench {

TodoFileFixture::TodoFileFixture(int count)
{
    QDir().mkpath(documents.path() + QStringLiteral("/Mivora"));
    QFile file(documents.path() + QStringLiteral("/Mivora/todos.json"));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the benchmark's todos.json");
    bytes = todo_files::encodeTodos(makeRealisticTodos(count, clock.today()));
    file.write(bytes);
}

DataFolder TodoFileFixture::folder() const
{
    return DataFolder([path = documents.path()] { return path; });
}

} // namespace bench
