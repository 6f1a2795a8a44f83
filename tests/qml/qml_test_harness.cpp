#include "qml_test_harness.h"

#include "models/format_error.h"
#include "models/todo_files.h"
#include "providers/todo_provider.h"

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
    QFile file(m_dataFolder + QStringLiteral("/Mivora/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void QmlTestHarness::clearTodos()
{
    const QList<Todo> todos = m_todos.todos();
    for (const Todo &todo : todos)
        m_todos.deleteTodo(todo.id);
}

void QmlTestHarness::addTodos(const QString &json)
{
    try {
        for (const Todo &todo : todo_files::decodeTodos(json.toUtf8()))
            m_todos.addTodo(todo);
    } catch (const FormatError &error) {
        qWarning("addTodos: %s", error.what());
    }
}

void QmlTestHarness::clearTags()
{
    m_todos.waitForWrites();
    QFile file(m_dataFolder + QStringLiteral("/Mivora/tags.json"));
    if (file.open(QIODevice::WriteOnly))
        file.write("[]");
    file.close();
    m_todos.loadTodos();
}
