/*
 * Queues requests and runs them one at a time. On the object's thread, startNext copies the
 * store's list, the clock and the revision, then reads or writes the file on a std::async thread.
 * That thread queues finish back onto the object's thread, where finish takes the outcome, answers
 * the request at the head of the queue and starts the next one. A valid m_work means work is under
 * way, and an import's to-dos enter the store only in finish or in the destructor, on the object's
 * thread.
 */
#include "ics_command_runner.h"

#include "platform/clock.h"
#include "providers/todo_provider.h"
#include "storage/background_thread.h"

#include <tuple>

IcsCommandRunner::IcsCommandRunner(TodoProvider &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

IcsCommandRunner::~IcsCommandRunner()
{
    // Nothing is under way, so there is nothing to wait for.
    if (!m_work.valid())
        return;
    // Whoever asked may be gone by now; what was asked for is still done.
    Outcome outcome = m_work.get();
    // An export is already on disk; only an import still has work left to do.
    if (Read *read = std::get_if<Read>(&outcome))
        std::ignore = ics_command::imported(m_store, std::move(*read), m_readAtRevision);
}

void IcsCommandRunner::run(const ics_command::Request &request, Done done)
{
    m_waiting.append({ request, std::move(done) });
    // While work is under way, finish starts the next request once the current one ends.
    if (!m_work.valid())
        startNext();
}

void IcsCommandRunner::startNext()
{
    if (m_waiting.isEmpty())
        return;
    // The request stays at the head until finish takes it, so finish answers the Done that belongs
    // to this work.
    const ics_command::Request request = m_waiting.first().request;
    // These copies are the only store data the worker uses; it never touches the store itself.
    const QList<Todo> todos = m_store.todos();
    const LocalDateTime now = m_store.clock().now();
    m_readAtRevision = m_store.todosRevision();
    m_work = std::async(std::launch::async, [this, request, todos, now]() -> Outcome {
        yieldToInteractiveThreads();
        Outcome outcome;
        if (request.kind == ics_command::Kind::exportFile) {
            outcome = Exported { todos.size(),
                ics_exchange::exportTo(request.path, todos, now.toQDateTime().toUTC()) };
        } else {
            QSet<QString> ids;
            ids.reserve(todos.size());
            for (const Todo &todo : todos)
                ids.insert(todo.id);
            outcome = Read(ics_exchange::readFrom(request.path, now, ids));
        }
        QMetaObject::invokeMethod(this, &IcsCommandRunner::finish, Qt::QueuedConnection);
        return outcome;
    });
}

void IcsCommandRunner::finish()
{
    if (!m_work.valid())
        return;
    Outcome outcome = m_work.get();
    // The head of the queue is the request this outcome belongs to.
    const Waiting waiting = m_waiting.takeFirst();
    if (const Exported *exported = std::get_if<Exported>(&outcome))
        waiting.done(ics_command::exported(exported->count, exported->failure));
    else
        waiting.done(
            ics_command::imported(m_store, std::move(std::get<Read>(outcome)), m_readAtRevision));
    // Chains the queue: each finish starts the request that waited behind it.
    startNext();
}
