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
    QDir().mkpath(folder);
    return folder + QStringLiteral("/caldav-sync.json");
}

QString SyncStateFile::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

SyncState SyncStateFile::load()
{
    m_writer.waitForIdle();
    try {
        const std::optional<FileContent> content = readRegularFile(path());
        if (!content)
            return {};
        return sync_state::fromJson(content->bytes);
    } catch (const std::exception &error) {
        logStoreError("Error loading sync state: ", QString::fromUtf8(error.what()));
        m_writer.keepAsideBeforeNextWrite();
        return {};
    }
}

void SyncStateFile::save(const SyncState &state)
{
    m_writer.save([state] { return sync_state::toJson(state); });
}
