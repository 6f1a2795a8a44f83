#pragma once

#include "storage/file_writer.h"
#include "sync/sync_state.h"

#include <QString>

#include <future>
#include <optional>

// The sync state's file, in this machine's application data folder (never the data folder):
// read once at start, written whole and atomically off the UI thread after each change.
class SyncStateFile
{
public:
    // `folder` resolves the folder at write time; production passes the application data
    // location, tests a temporary folder.
    explicit SyncStateFile(std::function<QString()> folder);

    // Starts reading and decoding the file on a worker thread: with a base and the server's
    // text of every to-do it is large, and start-up builds its window meanwhile. The next
    // load() takes the result.
    void startLoading();
    // The file's state; a fresh one when there is none. A file that cannot be read is kept
    // aside before the next write, and the sync starts over from a fresh state, which loses
    // no to-do: without a base, the next sync merges both sides.
    [[nodiscard]] SyncState load();
    void save(const SyncState &state);
    void waitForWrites() { m_writer.waitForIdle(); }
    QString path() const;

    // The application data location, where the program keeps its state.
    static QString defaultFolder();

private:
    std::function<QString()> m_folder;
    FileWriter m_writer;
    // Empty when the file could not be read.
    std::future<std::optional<SyncState>> m_loading;
};
