#pragma once

#include "data_file.h"
#include "storage/data_folder.h"
#include "storage/file_identity.h"
#include "storage/file_writer.h"
#include "storage/regular_file.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <future>
#include <memory>
#include <optional>

class FileWatch;
class UnsavedRescue;

// One data file as a store keeps it. Saves run off the UI thread; a failed save is tried
// again after growing pauses and its fault is told (saveFaultChanged()); a version that was
// written from outside is read off the UI thread and merged into memory instead of being
// written over; a file that disappears is written again from memory; and at exit what could
// not be saved is kept elsewhere. It holds no records: the store turns them into bytes and
// back, and merges.
class StoredFile : public QObject
{
    Q_OBJECT

public:
    // Runs on the UI thread: merges a version written from outside into memory, announces,
    // and saves when memory then differs from it. Says whether both sides changed a record
    // differently, a conflict.
    using Merge = std::function<bool()>;
    // Runs off the UI thread: decodes a version found on disk (theirs) and the version that it
    // and memory came from (base, no bytes when there was none) and gives their merge. Throws
    // when theirs cannot be read.
    using Decode = std::function<Merge(const QByteArray &theirs, const FileWriter::Version &base)>;

    StoredFile(DataFile file, DataFolder folder, QObject *parent = nullptr);
    ~StoredFile() override;

    DataFile file() const { return m_file; }
    const DataFolder &folder() const { return m_folder; }
    // The file's path; makes the data folder when it is missing.
    QString path() const;

    // The store's save of this file from memory.
    void setSaveFromMemory(std::function<void()> save) { m_saveFromMemory = std::move(save); }
    void setDecode(Decode decode) { m_decode = std::move(decode); }

    // Removes the temporary files of writes that were cut short; at start, before reading.
    void removeCutShortWrites();
    // The file as it is on disk, nothing when there is none; see readRegularFile().
    std::optional<FileContent> read() const;
    // The store took what read() gave (nothing: there was no file) as its content: later saves
    // replace that version only.
    void adopt(const std::optional<FileContent> &content);
    // Memory holds the version on disk as it is, at the store's count of changes `tag` (see
    // FileWriter::Version).
    void setKnownTag(quint64 tag);
    // The store could not read the file: it is moved aside now, so that the next save writes a
    // new one, and keptAside() tells where.
    void keepAsideUnreadable();
    // The store could not read the file and has nothing to put in its place: the file stays as
    // it is, and keptAside() tells so.
    void leaveUnreadable();
    // The store did not read the file at all: before the next save replaces it, it is moved
    // aside.
    void keepAsideBeforeNextWrite();

    void save(FileWriter::Producer producer, quint64 tag = 0);
    void waitForWrites();

    // From now on, a change of the file from outside is noticed and taken in.
    void watch();
    // Looks at the file now, on this thread, and takes in a version written from outside;
    // false when the file could not be read.
    bool checkNow();

    // Why the newest save failed, in the system's words too; nothing while saves succeed.
    std::optional<SaveFault> saveFault() const { return m_fault; }
    QString saveError() const { return m_faultText; }
    // Tries a failed save again; the retry timer calls it when its pause is over.
    void retrySave();

    // At exit, once pending saves are done: when the newest failed, tries once more, and when
    // that fails as well, keeps the unsaved content with `rescue`. Only the first call acts.
    void finish(UnsavedRescue &rescue);

Q_SIGNALS:
    void saveFaultChanged();
    // A version of the file that could not be read was moved aside as `path`; an empty path:
    // it could not be moved and stays as it is.
    void keptAside(const QString &path);
    // A version written from outside changed records that were changed here too; it was kept
    // beside the file as `path`.
    void conflictKept(const QString &path);

private:
    struct CheckResult
    {
        enum Kind { same, missing, unreadable, foreign } kind = same;
        std::optional<FileIdentity> identity;
        FileContent content;
        QString error;
        Merge merge;
    };

    QString location() const;
    void onTouched();
    void check();
    CheckResult examine();
    // False when the file could not be read.
    bool finishCheck(CheckResult result);
    void takeOutsideVersion(const CheckResult &result);
    void keepConflictCopy(const QByteArray &bytes);
    void afterWrite(const FileWriter::Outcome &outcome);
    void setFault(std::optional<SaveFault> fault, const QString &text);

    const DataFile m_file;
    const DataFolder m_folder;
    std::function<void()> m_saveFromMemory;
    Decode m_decode;
    std::unique_ptr<FileWatch> m_watch;
    QTimer m_retryTimer { this };
    int m_failures = 0;
    std::optional<SaveFault> m_fault;
    QString m_faultText;
    // The file as the newest check found it: while the store has no version of its own (its
    // file could not be read), a folder event leaves the file unread unless it changed.
    std::optional<std::optional<FileIdentity>> m_lastSeen;
    std::future<void> m_check;
    quint64 m_checkGeneration = 0;
    bool m_checkAgain = false;
    bool m_refused = false;
    bool m_finished = false;
    // Last: its thread calls back into the members above until it is gone.
    FileWriter m_writer;
};
