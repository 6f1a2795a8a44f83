#pragma once

#include "file_identity.h"
#include "save_fault.h"

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Writes one file off the UI thread. Each save hands over a snapshot that is turned into
// bytes on the writer's own thread; only the newest snapshot not yet started is kept, so a
// burst of changes ends with the newest content and writes never interleave. Every write
// replaces the file atomically (hidden temporary file, flushed to disk, renamed), and only
// while the file on disk is the version this writer knows: one put there from outside is
// never written over unseen.
class FileWriter
{
public:
    using Producer = std::function<QByteArray()>;
    // Resolves the file's path at write time; the data folder may have to be recreated.
    using PathResolver = std::function<QString()>;
    // Called on the writer thread with the error text when a write fails.
    using ErrorSink = std::function<void(const QString &error)>;

    struct Outcome
    {
        enum Kind {
            written,
            failed,
            // Another version than the known one was in the file's place and stays there.
            refused,
        };
        Kind kind = written;
        SaveFault fault = SaveFault::other;
        // The error's own text, for a failed write.
        QString error;
        // What stood in the file's place and was no file to read, moved aside before writing.
        QString keptAside;
    };
    // Called on the writer thread after every write.
    using OutcomeSink = std::function<void(const Outcome &)>;

    // The version on disk that the writer goes by.
    struct Version
    {
        QByteArray bytes;
        // Nothing: there is no file.
        std::optional<FileIdentity> identity;
        // What the version is to the store, given with its save: the store's count of changes
        // when its memory held this content; 0 says nothing.
        quint64 tag = 0;
    };

    FileWriter(PathResolver path, ErrorSink onError, OutcomeSink onOutcome = {});
    // Finishes the pending write before returning.
    ~FileWriter();

    FileWriter(const FileWriter &) = delete;
    FileWriter &operator=(const FileWriter &) = delete;

    void save(Producer producer, quint64 tag = 0);
    // Forgets the snapshot not yet started; a newer one is about to follow.
    void dropPending();
    // Blocks until every save handed over so far is on disk (or has failed).
    void waitForIdle();

    // What the writer last wrote, or what the store read or took on since; nothing until
    // then, and a writer that knows no version writes over whatever is there. A file that
    // was to be moved aside before the next write stays where it is once a version is set.
    std::optional<Version> knownVersion() const;
    void setKnownVersion(Version version);
    void setKnownTag(quint64 tag);
    // Whether `bytes`, found in the file's place as `identity`, is the known version or the
    // one being written, and so no change from outside. The known version then takes that
    // identity: a file touched without a change of content is written over as before.
    bool isKnownContent(const QByteArray &bytes, const FileIdentity &identity);
    // The bytes of the newest write when it failed; nothing when it succeeded.
    std::optional<QByteArray> unsavedBytes() const;

    // A write cut short (the program killed, the power gone) can leave its temporary file,
    // ".<name>.orvella-tmp-XXXXXX", beside the file. Removes those of `path` (and beside the
    // file a link at `path` leads to); call it at start, while no write of the file is under
    // way. Nothing else is touched: a user's "todos.json.backup" stays.
    static void removeCutShortWrites(const QString &path);

    // Moves the file at `path` aside now as "<name>.unreadable-<timestamp>", so the user's data
    // is never overwritten; the new name, or nothing when it could not be moved.
    static std::optional<QString> keepAside(const QString &path);
    // The file on disk was not read. Before the next write replaces it, it is moved aside.
    void keepAsideBeforeNextWrite();

private:
    void run();
    void writeOnce(Producer producer, quint64 tag);
    static QString targetOf(const QString &path, Outcome &outcome);

    PathResolver m_path;
    ErrorSink m_onError;
    OutcomeSink m_onOutcome;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    Producer m_pending;
    quint64 m_pendingTag = 0;
    std::optional<Version> m_known;
    QByteArray m_inFlight;
    std::optional<QByteArray> m_unsaved;
    bool m_busy = false;
    bool m_keepAside = false;
    bool m_stopping = false;
    std::thread m_thread;
};
