/*
 * Runs .ics export and import on a std::async worker and hands the outcome back to the UI thread.
 * exportTo and importFrom copy the store's list and the time first, so the worker never reads the
 * store. start launches the work, which queues collect when done, and report turns the outcome
 * into the finished message. applyImport adds a decoded file, and undoImport can remove what it
 * added until forgetImport or the next import drops those ids.
 */
#include "ics_transfer.h"

#include "platform/clock.h"
#include "providers/todo_provider.h"
#include "storage/background_thread.h"
#include "sync/ics_report.h"

#include <QDir>

IcsTransfer::IcsTransfer(QObject *parent)
    : QObject(parent)
{
    // Progress shows only for work still running half a second after it starts; collect stops the
    // timer.
    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(500);
    connect(&m_progressDelay, &QTimer::timeout, this, [this] {
        m_showsProgress = true;
        Q_EMIT busyChanged();
    });
}

IcsTransfer::~IcsTransfer()
{
    if (m_work.valid() && m_store) {
        // Blocks until the worker ends. Only a decoded import is added; export results and read
        // failures are dropped, and finished is not emitted.
        const Outcome outcome = m_work.get();
        if (const Read *read = std::get_if<Read>(&outcome)) {
            if (const auto *decoded = std::get_if<ics_file::Decoded>(read))
                applyImport(*decoded);
        }
    }
}

QUrl IcsTransfer::documentsFolder() const
{
    return m_store ? QUrl::fromLocalFile(m_store->dataFolder().documentsPath()) : QUrl();
}

QUrl IcsTransfer::suggestedExportFile() const
{
    if (!m_store)
        return {};
    // The default file name is a built text: translators may name the to-dos in their language.
    const QString name = tr("orvella-待办-%1.ics")
                             .arg(m_store->clock().today().toString(QStringLiteral("yyyyMMdd")));
    return QUrl::fromLocalFile(QDir(m_store->dataFolder().documentsPath()).filePath(name));
}

void IcsTransfer::exportTo(const QUrl &file)
{
    // A second action while one runs is ignored, since m_work holds only one.
    if (!m_store || busy())
        return;
    const QString path = file.toLocalFile();
    const QList<Todo> todos = m_store->todos();
    const QDateTime stamp = m_store->clock().now().toQDateTime().toUTC();
    start(true, [path, todos, stamp]() -> Outcome {
        // The count reported is the number of to-dos handed over, whether or not writing
        // succeeded.
        return Exported { todos.size(), ics_exchange::exportTo(path, todos, stamp) };
    });
}

void IcsTransfer::importFrom(const QUrl &file)
{
    if (!m_store || busy())
        return;
    const QString path = file.toLocalFile();
    const QList<Todo> todos = m_store->todos();
    const LocalDateTime now = m_store->clock().now();
    start(false, [path, todos, now]() -> Outcome {
        QSet<QString> ids;
        ids.reserve(todos.size());
        for (const Todo &todo : todos)
            ids.insert(todo.id);
        return Read(ics_exchange::readFrom(path, now, ids));
    });
}

void IcsTransfer::start(bool exporting, std::function<Outcome()> work)
{
    m_exporting = exporting;
    // The revision the copied list came from; applyImport passes it to addToStore along with the
    // decoded file.
    m_readAtRevision = m_store->todosRevision();
    m_work = std::async(std::launch::async, [this, work = std::move(work)] {
        yieldToInteractiveThreads();
        Outcome outcome = work();
        // Queued so that collect runs on this object's thread; its get() waits out the short gap
        // before this lambda returns.
        QMetaObject::invokeMethod(this, &IcsTransfer::collect, Qt::QueuedConnection);
        return outcome;
    });
    m_progressDelay.start();
    Q_EMIT busyChanged();
}

void IcsTransfer::collect()
{
    // After get() the future is invalid, so any later queued call returns here.
    if (!m_work.valid())
        return;
    const Outcome outcome = m_work.get();
    m_progressDelay.stop();
    m_showsProgress = false;
    // busy() already reads false when this fires, since get() invalidated the future.
    Q_EMIT busyChanged();
    report(outcome);
}

void IcsTransfer::report(const Outcome &outcome)
{
    if (const Exported *exported = std::get_if<Exported>(&outcome)) {
        Q_EMIT finished(exported->failure ? ics_report::failure(*exported->failure)
                                          : ics_report::exported(exported->count),
            false);
        return;
    }
    const Read &read = std::get<Read>(outcome);
    if (const auto *failure = std::get_if<ics_exchange::Failure>(&read)) {
        Q_EMIT finished(ics_report::failure(*failure), false);
        return;
    }
    const QString message = applyImport(std::get<ics_file::Decoded>(read));
    Q_EMIT finished(message, canUndo());
}

QString IcsTransfer::applyImport(ics_file::Decoded decoded)
{
    if (!m_store)
        return {};
    const ics_exchange::Imported imported
        = ics_exchange::addToStore(*m_store, std::move(decoded), m_readAtRevision);
    // Replaces any earlier ids, so only the latest import can be undone.
    m_importedIds = imported.addedIds;
    Q_EMIT undoChanged();
    QStringList lines { ics_report::imported(imported.addedIds.size(), imported.skipped.size()) };
    lines.append(ics_report::reasonSummary(imported.skipped));
    return lines.join(QLatin1Char('\n'));
}

void IcsTransfer::undoImport()
{
    if (!m_store || m_importedIds.isEmpty())
        return;
    // Cleared and announced before the removal, so canUndo is already false while the store
    // changes.
    const QSet<QString> ids = std::exchange(m_importedIds, {});
    Q_EMIT undoChanged();
    m_store->removeTodos(ids);
}

void IcsTransfer::forgetImport()
{
    if (m_importedIds.isEmpty())
        return;
    m_importedIds.clear();
    Q_EMIT undoChanged();
}
