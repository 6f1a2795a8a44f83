#include "qml_test_harness.h"

#include "providers/kanban_provider.h"
#include "providers/todo_provider.h"

#include <QDir>
#include <QFile>

QmlTestHarness::QmlTestHarness(FakeClock &clock, FakeNotifier &notifier, TodoProvider &todos,
    QString dataFolder, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_notifier(notifier)
    , m_todos(todos)
    , m_dataFolder(std::move(dataFolder))
{
}

QStringList QmlTestHarness::notifications() const
{
    QStringList lines;
    for (const auto &[title, body] : m_notifier.shown)
        lines.append(title + QLatin1Char('|') + body);
    return lines;
}

void QmlTestHarness::setNow(const QString &iso)
{
    if (const auto moment = LocalDateTime::parseIso(iso))
        m_clock.set(*moment);
}

void QmlTestHarness::focusTicks(int count)
{
    for (int i = 0; i < count; ++i)
        m_todos.focusTick();
    Q_EMIT notified();
}

void QmlTestHarness::checkReminders()
{
    m_todos.checkReminders();
    Q_EMIT notified();
}

QString QmlTestHarness::readDataFile(const QString &name) const
{
    m_todos.waitForWrites();
    if (m_kanban)
        m_kanban->waitForWrites();
    QFile file(m_dataFolder + QStringLiteral("/Mivora/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool QmlTestHarness::writeDataFile(const QString &name, const QString &text)
{
    m_todos.waitForWrites();
    if (m_kanban)
        m_kanban->waitForWrites();
    const QString folder = m_dataFolder + QStringLiteral("/Mivora");
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

void QmlTestHarness::clearTodos()
{
    const QList<Todo> todos = m_todos.todos();
    for (const Todo &todo : todos)
        m_todos.deleteTodo(todo.id);
}
