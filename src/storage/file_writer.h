#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Writes one file off the UI thread. Each save hands over a snapshot that is turned into
// bytes on the writer's own thread; only the newest snapshot not yet started is kept, so a
// burst of changes ends with the newest content and writes never interleave. Every write
// replaces the file atomically (temporary file, flushed to disk, renamed).
class FileWriter
{
public:
    using Producer = std::function<QByteArray()>;
    // Resolves the file's path at write time; the data folder may have to be recreated.
    using PathResolver = std::function<QString()>;
    // Called on the writer thread with the error text when a write fails.
    using ErrorSink = std::function<void(const QString &error)>;

    FileWriter(PathResolver path, ErrorSink onError);
    // Finishes the pending write before returning.
    ~FileWriter();

    FileWriter(const FileWriter &) = delete;
    FileWriter &operator=(const FileWriter &) = delete;

    void save(Producer producer);
    // Blocks until every save handed over so far is on disk (or has failed).
    void waitForIdle();

    // A write cut short (the program killed, the power gone) can leave its temporary file,
    // "<name>.XXXXXX", beside the file. Removes those of `path`; call it at start, while no
    // write of the file is under way.
    static void removeCutShortWrites(const QString &path);

    // The file on disk could not be read. Before the next write replaces it, it is moved
    // aside as "<name>.unreadable-<timestamp>" so a user's data is never overwritten.
    void keepAsideBeforeNextWrite();

private:
    void run();
    void writeOnce(Producer producer);

    PathResolver m_path;
    ErrorSink m_onError;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    Producer m_pending;
    bool m_busy = false;
    bool m_keepAside = false;
    bool m_stopping = false;
    std::thread m_thread;
};
