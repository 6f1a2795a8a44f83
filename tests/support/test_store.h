#pragma once

#include "fake_clock.h"
#include "providers/todo_provider.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

// A temporary documents folder; the data folder lives at documents() + "/Mivora".
class TempDocuments
{
public:
    QString documents() const { return m_dir.path(); }
    QString dataPath(const QString &fileName) const
    {
        return m_dir.path() + QStringLiteral("/Mivora/") + fileName;
    }
    DataFolder folder() const
    {
        return DataFolder([path = m_dir.path()] { return path; });
    }
    void write(const QString &fileName, const QByteArray &bytes) const;
    QByteArray read(const QString &fileName) const;

private:
    QTemporaryDir m_dir;
};

// A file of tests/data, as bytes; a missing one stops the test run.
QByteArray testData(const QString &fileName);

// A minimal valid to-do for tests; callers change what their case needs.
Todo makeTodo(const QString &id, const QString &title = QStringLiteral("任务"),
    QDate taskDay = QDate(2025, 3, 7), RepeatRule rule = RepeatRule::none);

// The ids of `todos`, in their order.
QStringList idsOf(const QList<Todo> &todos);
