#pragma once

#include "sync/ics_exchange.h"
#include "widgets/store_link.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <future>
#include <variant>

class TodoProvider;

// The settings page's two file actions: every to-do out to an .ics file, and the to-dos of an
// .ics file in. Files are written and read off the UI thread; an import is added to the store
// in one change, which can be taken back while its message shows.
class IcsTransfer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TodoProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    // A file is being written or read.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The work has gone on for half a second, long enough to show that it goes on.
    Q_PROPERTY(bool showsProgress READ showsProgress NOTIFY busyChanged)
    // The work under way is an export, not an import.
    Q_PROPERTY(bool exporting READ exporting NOTIFY busyChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY undoChanged)

public:
    explicit IcsTransfer(QObject *parent = nullptr);
    // An import still being read is waited for and added: the user asked for it.
    ~IcsTransfer() override;

    TodoProvider *store() const { return m_store; }
    void setStore(TodoProvider *store) { m_store.set(store); }
    bool busy() const { return m_work.valid(); }
    bool showsProgress() const { return m_showsProgress; }
    bool exporting() const { return busy() && m_exporting; }
    bool canUndo() const { return !m_importedIds.isEmpty(); }

    // The documents folder, where the file dialogs begin.
    Q_INVOKABLE QUrl documentsFolder() const;
    // The file an export offers first: "orvella-待办-yyyyMMdd.ics" of today in the documents
    // folder.
    Q_INVOKABLE QUrl suggestedExportFile() const;
    Q_INVOKABLE void exportTo(const QUrl &file);
    Q_INVOKABLE void importFrom(const QUrl &file);
    Q_INVOKABLE void undoImport();
    Q_INVOKABLE void forgetImport();

Q_SIGNALS:
    void storeChanged();
    void busyChanged();
    void undoChanged();
    // A file action ended; `message` says how it went, `undoable` whether it can be taken back.
    void finished(const QString &message, bool undoable);

private:
    struct Exported
    {
        qsizetype count;
        std::optional<ics_exchange::Failure> failure;
    };
    using Read = std::variant<ics_file::Decoded, ics_exchange::Failure>;
    using Outcome = std::variant<Exported, Read>;

    void start(bool exporting, std::function<Outcome()> work);
    // Takes the outcome of the finished work on the UI thread.
    void collect();
    void report(const Outcome &outcome);
    QString applyImport(ics_file::Decoded decoded);

    StoreLink<IcsTransfer, TodoProvider> m_store { this,
        { .announce = &IcsTransfer::storeChanged, .resync = &IcsTransfer::forgetImport } };
    std::future<Outcome> m_work;
    QTimer m_progressDelay;
    bool m_showsProgress = false;
    bool m_exporting = false;
    // The store's list as the work under way saw it.
    quint64 m_readAtRevision = 0;
    QSet<QString> m_importedIds;
};
