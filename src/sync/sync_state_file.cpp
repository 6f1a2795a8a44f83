/*
 * Loads and saves the sync state's file in a folder resolved on each call, handing writes to a
 * FileWriter. Every read waits for pending writes first, so a load sees the last save, and an
 * early startLoading lets load collect a result read on a worker thread.
 */
#include "sync_state_file.h"

#include "providers/store_log.h"
#include "storage/regular_file.h"

#include <QDir>
#include <QStandardPaths>

SyncStateFile::SyncStateFile(std::function<QString()> folder)
    : m_folder(std::move(folder))
    , m_writer([this] { return path(); },
          [](const QString &error) { logStoreError("Error saving sync state: ", error); })
{
    FileWriter::removeCutShortWrites(path());
}

QString SyncStateFile::path() const
{
    const QString folder = m_folder();
    // Creates the folder on each call, so a folder that does not exist yet can still be written
    // to.
    QDir().mkpath(folder);
    return folder + QStringLiteral("/caldav-sync.json");
}

QString SyncStateFile::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

namespace {

// The state in `file`, a fresh one when there is none, nothing when it cannot be read.
std::optional<SyncState> readState(const QString &file)
{
    try {
        const std::optional<FileContent> content = readRegularFile(file);
        if (!content)
            return SyncState {};
        return sync_state::fromJson(content->bytes);
    } catch (const std::exception &error) {
        logStoreError("Error loading sync state: ", QString::fromUtf8(error.what()));
        // Returning nothing rather than a fresh state lets load tell an unreadable file from a
        // missing one.
        return std::nullopt;
    }
}

} // namespace

void SyncStateFile::startLoading()
{
    m_writer.waitForIdle();
    m_loading = std::async(std::launch::async, readState, path());
}

SyncState SyncStateFile::load()
{
    m_writer.waitForIdle();
    // get() consumes the future, so a second load reads the file again on this thread.
    const std::optional<SyncState> read = m_loading.valid() ? m_loading.get() : readState(path());
    if (!read) {
        m_writer.keepAsideBeforeNextWrite();
        return {};
    }
    return *read;
}

void SyncStateFile::save(const SyncState &state)
{
    m_writer.save([state] { return sync_state::toJson(state); });
}
