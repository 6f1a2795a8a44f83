// Makes a fast, endless stream of changes through the real stores on a data folder and
// announces, for every change, the digest of each file's snapshot that went to its writer:
// "todos.json <sha256>", "tags.json <sha256>", "kanban.json <sha256>". A harness kills it at
// a random moment and checks that every file on disk is one of the announced snapshots.
//   kill9_driver DOCUMENTS_FOLDER SEED
#include "models/kanban_file.h"
#include "models/new_id.h"
#include "models/todo_files.h"
#include "platform/clock.h"
#include "providers/kanban_provider.h"
#include "providers/todo_provider.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <unistd.h>

namespace {

class StandingClock final : public Clock
{
public:
    LocalDateTime now() const override { return LocalDateTime(2025, 3, 7, 9, 0); }
};

// A writer may only put a snapshot on disk once its digest is announced; otherwise a kill
// right after the write would leave a file the harness never heard of. Writers resolve the
// file's path just before writing, so the data folder's lookup is where they wait.
std::atomic<quint64> changesStarted { 0 };
std::atomic<quint64> changesAnnounced { 0 };

QString documentsFolderFor(const QString &documents)
{
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        const quint64 started = changesStarted.load();
        while (changesAnnounced.load() < started)
            QThread::yieldCurrentThread();
    }
    return documents;
}

void announce(const char *file, const QByteArray &bytes)
{
    const QByteArray line = QByteArray(file) + ' '
        + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + '\n';
    // One write(2) per line: a line is whole in the pipe or not there at all.
    if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
        std::_Exit(3);
}

class Driver
{
public:
    Driver(const QString &documents, quint32 seed)
        : m_random(seed)
        , m_todos(m_clock, DataFolder([documents] { return documentsFolderFor(documents); }))
        , m_board(m_clock, DataFolder([documents] { return documentsFolderFor(documents); }))
    {
        m_todos.loadTodos();
        m_board.loadBoard();
    }

    // A list the size of a well-used one, so that each write takes a while. Nothing is
    // announced yet: the harness waits for the last of these writes before it may kill.
    void fill(int count)
    {
        for (int i = 0; i < count; ++i)
            addTodo();
    }

    void runForever()
    {
        for (;;)
            change([this] { randomChange(); });
    }

    void announceAll() const
    {
        announce("todos.json", todo_files::encodeTodos(m_todos.todos()));
        announce("tags.json", todo_files::encodeTags(m_todos.savedTags()));
        announce("kanban.json", kanban_file::encodeBoard(*m_board.board()));
    }

    void waitForWrites()
    {
        m_todos.waitForWrites();
        m_board.waitForWrites();
    }

private:
    template <typename Change> void change(Change makeChange)
    {
        changesStarted.fetch_add(1);
        makeChange();
        announceAll();
        changesAnnounced.store(changesStarted.load());
    }

    int pick(int bound) { return int(m_random.bounded(quint32(bound))); }

    QString someTodoId()
    {
        const QList<Todo> &todos = m_todos.todos();
        return todos.isEmpty() ? QString() : todos.at(pick(int(todos.size()))).id;
    }

    void addTodo()
    {
        Todo todo;
        todo.id = newId();
        todo.title = QStringLiteral("待办 %1").arg(m_random.generate());
        todo.notes = QStringLiteral("备注\n第二行 \"引号\"");
        todo.colorValue = 0xFF000000u | m_random.bounded(0x1000000u);
        todo.taskDate = LocalDateTime(2025, 3, 1 + pick(28));
        todo.repeatRule = RepeatRule(pick(5));
        todo.createdAt = LocalDateTime(2025, 3, 1, 8, 30, 0, 0, pick(1000));
        todo.tags = { QStringLiteral("标签%1").arg(pick(40)) };
        m_todos.addTodo(todo);
    }

    void randomChange()
    {
        const QList<KanbanColumn> columns = m_board.columns();
        const QString columnId = columns.at(pick(int(columns.size()))).id;
        const QList<KanbanTask> tasks = m_board.board()->tasks;
        const QString taskId = tasks.isEmpty() ? QString() : tasks.at(pick(int(tasks.size()))).id;
        switch (pick(9)) {
        case 0:
        case 1:
            // Adds and deletes balance, so the list keeps its size.
            if (m_todos.todos().size() < 400)
                addTodo();
            else
                m_todos.deleteTodo(someTodoId());
            break;
        case 2:
            m_todos.deleteTodo(someTodoId());
            break;
        case 3:
            m_todos.toggleTodoStatus(someTodoId(), LocalDateTime(2025, 3, 1 + pick(28)));
            break;
        case 4:
            if (const Todo *todo = m_todos.find(someTodoId())) {
                Todo edited = *todo;
                edited.title = QStringLiteral("改过 %1").arg(m_random.generate());
                edited.tags.append(QStringLiteral("新标签%1").arg(pick(1000)));
                m_todos.updateTodo(edited);
            }
            break;
        case 5:
            if (tasks.size() < 60)
                m_board.addTask(columnId, QStringLiteral("任务 %1").arg(m_random.generate()),
                    QStringLiteral("说明"), TaskPriority(pick(kTaskPriorityCount)), {},
                    std::nullopt, std::nullopt);
            else
                m_board.deleteTask(taskId);
            break;
        case 6:
            if (!taskId.isEmpty())
                m_board.moveTask(taskId, columnId, pick(10));
            break;
        case 7:
            if (columns.size() < 8)
                m_board.addColumn(QStringLiteral("列 %1").arg(pick(100)));
            else
                m_board.deleteColumn(columnId);
            break;
        default: {
            const QList<TaskLabel> labels = m_board.labels();
            if (!labels.isEmpty())
                m_board.updateLabel(labels.at(pick(int(labels.size()))).id,
                    QStringLiteral("标签 %1").arg(pick(100)),
                    0xFF000000u | m_random.bounded(0x1000000u));
            break;
        }
        }
    }

    QRandomGenerator m_random;
    StandingClock m_clock;
    TodoProvider m_todos;
    KanbanProvider m_board;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kill9_driver DOCUMENTS_FOLDER SEED\n");
        return 2;
    }
    Driver driver(QString::fromLocal8Bit(argv[1]), quint32(std::strtoul(argv[2], nullptr, 10)));
    driver.fill(300);
    driver.waitForWrites();
    driver.announceAll();
    const QByteArray ready("ready\n");
    if (::write(STDOUT_FILENO, ready.constData(), size_t(ready.size())) != ready.size())
        return 3;
    driver.runForever();
}
