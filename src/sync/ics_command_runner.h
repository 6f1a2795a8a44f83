#pragma once

#include "ics_command.h"

#include <QObject>

#include <functional>
#include <future>
#include <variant>

class TodoProvider;

// Runs the exports and imports that later starts of the program hand over to the running one:
// the file is written or read off the UI thread, an import's to-dos come into the store on it,
// and the start that asked gets what the command line would have printed.
class IcsCommandRunner : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(const ics_command::Result &result)>;

    explicit IcsCommandRunner(TodoProvider &store, QObject *parent = nullptr);
    // Waits for the work under way; an import read by then still comes in.
    ~IcsCommandRunner() override;

    // Requests that come while one runs wait for it.
    void run(const ics_command::Request &request, Done done);

private:
    struct Exported
    {
        qsizetype count;
        std::optional<ics_exchange::Failure> failure;
    };
    using Read = std::variant<ics_file::Decoded, ics_exchange::Failure>;
    using Outcome = std::variant<Exported, Read>;
    struct Waiting
    {
        ics_command::Request request;
        Done done;
    };

    void startNext();
    void finish();

    TodoProvider &m_store;
    QList<Waiting> m_waiting;
    std::future<Outcome> m_work;
    // The store's list as the work under way saw it.
    quint64 m_readAtRevision = 0;
};
