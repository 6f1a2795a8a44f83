#include "test_store.h"

#include <QDir>

void TempDocuments::write(const QString &fileName, const QByteArray &bytes) const
{
    QDir().mkpath(m_dir.path() + QStringLiteral("/Mivora"));
    QFile file(dataPath(fileName));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write fixture %s", qPrintable(fileName));
    file.write(bytes);
}

QByteArray TempDocuments::read(const QString &fileName) const
{
    QFile file(dataPath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray testData(const QString &fileName)
{
    QFile file(QStringLiteral(ORVELLA_TEST_DATA "/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(fileName));
    return file.readAll();
}

Todo makeTodo(const QString &id, const QString &title, QDate taskDay, RepeatRule rule)
{
    Todo todo;
    todo.id = id;
    todo.title = title;
    todo.colorValue = 0xFF2196F3;
    todo.taskDate = LocalDateTime(taskDay);
    todo.repeatRule = rule;
    todo.createdAt = LocalDateTime(2025, 3, 1, 8, 30);
    return todo;
}

QStringList idsOf(const QList<Todo> &todos)
{
    QStringList ids;
    for (const Todo &todo : todos)
        ids.append(todo.id);
    return ids;
}
