#include "stored_file.h"

#include "save_retry.h"
#include "storage/aside_name.h"
#include "storage/atomic_write.h"
#include "storage/file_watch.h"
#include "storage/unsaved_rescue.h"
#include "store_log.h"

#include <QDebug>

namespace {

const char *saveErrorPrefix(DataFile file)
{
    switch (file) {
    case DataFile::todos:
        return "Error saving todos: ";
    case DataFile::tags:
        return "Error saving tags: ";
    case DataFile::kanban:
        return "Error saving kanban: ";
    }
    return "";
}

const char *loadErrorPrefix(DataFile file)
{
    switch (file) {
    case DataFile::todos:
        return "Error loading todos: ";
    case DataFile::tags:
        return "Error loading tags: ";
    case DataFile::kanban:
        return "Error loading kanban: ";
    }
    return "";
}

} // namespace

StoredFile::StoredFile(DataFile file, DataFolder folder, QObject *parent)
    : QObject(parent)
    , m_file(file)
    , m_folder(std::move(folder))
    , m_writer([this] { return path(); },
          [file](const QString &error) { logStoreError(saveErrorPrefix(file), error); },
          [this](const FileWriter::Outcome &outcome) {
              QMetaObject::invokeMethod(
                  this, [this, outcome] { afterWrite(outcome); }, Qt::QueuedConnection);
          })
{
    m_retryTimer.setObjectName(QStringLiteral("saveRetryTimer"));
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &StoredFile::retrySave);
}

StoredFile::~StoredFile()
{
    // The check's thread asks the writer, which goes first.
    if (m_check.valid())
        m_check.wait();
}

QString StoredFile::path() const
{
    return m_folder.filePath(fileNameOf(m_file));
}

QString StoredFile::location() const
{
    return m_folder.locationOf(fileNameOf(m_file));
}

void StoredFile::removeCutShortWrites()
{
    FileWriter::removeCutShortWrites(path());
}

std::optional<FileContent> StoredFile::read() const
{
    return readRegularFile(path());
}

void StoredFile::adopt(const std::optional<FileContent> &content)
{
    m_writer.setKnownVersion(content ? FileWriter::Version { content->bytes, content->identity }
                                     : FileWriter::Version {});
}

void StoredFile::setKnownTag(quint64 tag)
{
    m_writer.setKnownTag(tag);
}

void StoredFile::keepAsideUnreadable()
{
    const std::optional<QString> aside = FileWriter::keepAside(path());
    if (aside)
        adopt(std::nullopt);
    else
        m_writer.keepAsideBeforeNextWrite();
    Q_EMIT keptAside(aside.value_or(QString()));
}

void StoredFile::leaveUnreadable()
{
    Q_EMIT keptAside(QString());
}

void StoredFile::keepAsideBeforeNextWrite()
{
    m_writer.keepAsideBeforeNextWrite();
}

void StoredFile::save(FileWriter::Producer producer, quint64 tag)
{
    m_writer.save(std::move(producer), tag);
}

void StoredFile::waitForWrites()
{
    m_writer.waitForIdle();
}

void StoredFile::watch()
{
    m_watch = std::make_unique<FileWatch>([this] { return location(); });
    connect(m_watch.get(), &FileWatch::touched, this, &StoredFile::onTouched);
    m_watch->arm();
}

void StoredFile::onTouched()
{
    // Most events are this program's own saves and the other files of the folder; the file's
    // identity tells those apart without reading it.
    const std::optional<FileIdentity> now = identityOf(location());
    const std::optional<FileWriter::Version> known = m_writer.knownVersion();
    // With no version of its own, the file as the last check found it.
    if (known ? now == known->identity : m_lastSeen == now)
        return;
    check();
}

void StoredFile::check()
{
    if (m_check.valid() && m_check.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        m_checkAgain = true;
        return;
    }
    const quint64 generation = ++m_checkGeneration;
    m_check = std::async(std::launch::async, [this, generation] {
        CheckResult result = examine();
        QMetaObject::invokeMethod(
            this,
            [this, generation, result = std::move(result)] {
                // A check made on the UI thread meanwhile has the newer word.
                if (generation == m_checkGeneration)
                    finishCheck(result);
            },
            Qt::QueuedConnection);
    });
}

bool StoredFile::checkNow()
{
    if (m_check.valid())
        m_check.wait();
    ++m_checkGeneration;
    return finishCheck(examine());
}

// Runs off the UI thread, except in checkNow().
StoredFile::CheckResult StoredFile::examine()
{
    CheckResult result;
    try {
        std::optional<FileContent> content = readRegularFile(location());
        if (!content) {
            result.kind = CheckResult::missing;
            return result;
        }
        result.identity = content->identity;
        if (m_writer.isKnownContent(content->bytes, content->identity))
            return result;
        const std::optional<FileWriter::Version> known = m_writer.knownVersion();
        result.merge = m_decode(content->bytes, known.value_or(FileWriter::Version {}));
        result.content = std::move(*content);
        result.kind = CheckResult::foreign;
    } catch (const std::exception &error) {
        result.kind = CheckResult::unreadable;
        result.identity = identityOf(location());
        result.error = QString::fromStdString(error.what());
    }
    return result;
}

bool StoredFile::finishCheck(CheckResult result)
{
    m_lastSeen.emplace(result.identity);
    const std::optional<FileWriter::Version> known = m_writer.knownVersion();
    bool saved = false;
    switch (result.kind) {
    case CheckResult::same:
        break;
    case CheckResult::missing:
        // Removed, or its folder was: memory still has it all.
        if (known && known->identity) {
            m_saveFromMemory();
            saved = true;
        }
        break;
    case CheckResult::unreadable:
        logStoreError(loadErrorPrefix(m_file), result.error);
        // With no version of its own yet the store has nothing to put in its place.
        if (known) {
            keepAsideUnreadable();
            m_saveFromMemory();
            saved = true;
        }
        break;
    case CheckResult::foreign:
        takeOutsideVersion(result);
        saved = true;
        break;
    }
    // A save that found this version in its place has not happened yet.
    if (std::exchange(m_refused, false) && !saved)
        m_saveFromMemory();
    if (std::exchange(m_checkAgain, false))
        check();
    return result.kind != CheckResult::unreadable;
}

void StoredFile::takeOutsideVersion(const CheckResult &result)
{
    // A snapshot still waiting predates the merge, which saves whatever it changes; a write
    // under way either lands before the outside version did or finds it and leaves it.
    m_writer.dropPending();
    m_writer.waitForIdle();
    m_writer.setKnownVersion({ result.content.bytes, result.content.identity });
    if (result.merge())
        keepConflictCopy(result.content.bytes);
}

void StoredFile::keepConflictCopy(const QByteArray &bytes)
{
    const QString copy = asideName(path(), QStringLiteral("conflict"));
    try {
        FileIdentity written;
        atomic_write::replace(copy, bytes, {}, written);
    } catch (const std::exception &error) {
        logStoreError(saveErrorPrefix(m_file), QString::fromStdString(error.what()));
        return;
    }
    qWarning().noquote() << "A version written from outside changed what was changed here too;"
                         << "kept as" << copy;
    Q_EMIT conflictKept(copy);
}

void StoredFile::retrySave()
{
    m_saveFromMemory();
}

void StoredFile::afterWrite(const FileWriter::Outcome &outcome)
{
    switch (outcome.kind) {
    case FileWriter::Outcome::written:
        m_failures = 0;
        m_retryTimer.stop();
        setFault(std::nullopt, QString());
        if (!outcome.keptAside.isEmpty())
            Q_EMIT keptAside(outcome.keptAside);
        // The save may have made the folder or the file anew.
        if (m_watch)
            m_watch->arm();
        break;
    case FileWriter::Outcome::failed:
        setFault(outcome.fault, outcome.error);
        m_retryTimer.start(saveRetryDelayMs(++m_failures));
        break;
    case FileWriter::Outcome::refused:
        m_refused = true;
        check();
        break;
    }
}

void StoredFile::setFault(std::optional<SaveFault> fault, const QString &text)
{
    if (fault == m_fault && text == m_faultText)
        return;
    m_fault = fault;
    m_faultText = text;
    Q_EMIT saveFaultChanged();
}

void StoredFile::finish(UnsavedRescue &rescue)
{
    // The way out and the application's last signal may both ask; once is enough.
    if (std::exchange(m_finished, true))
        return;
    waitForWrites();
    if (!m_writer.unsavedBytes())
        return;
    // The newest save failed, or found another version in its place: look and try once more.
    checkNow();
    m_saveFromMemory();
    waitForWrites();
    if (const std::optional<QByteArray> unsaved = m_writer.unsavedBytes())
        rescue.keep(fileNameOf(m_file), *unsaved);
}
