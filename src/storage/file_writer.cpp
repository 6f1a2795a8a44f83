/*
 * One worker thread writes the file whose path the resolver returns. save stores the newest
 * producer and wakes run, which takes it and calls writeOnce, so writes never overlap and a burst
 * of saves ends with the last one. The mutex guards everything the caller's thread and the worker
 * share: the pending producer and its tag, the known version, the bytes in flight, the unsaved
 * bytes and the busy, keep-aside and stopping flags. Each write checks the folder, moves aside
 * what must not be overwritten, and then has atomic_write::replace compare the file on disk with
 * the known identity.
 */
#include "file_writer.h"

#include "aside_name.h"
#include "atomic_write.h"
#include "background_thread.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The folder of the file is missing although it was just made: say what stands in its way.
[[noreturn]] void failFolder(const QString &folder)
{
    // Climbs to the nearest entry that exists, because that entry is what blocks creating the
    // folder: for a/b/c with only a present, a is examined.
    QFileInfo existing(folder);
    while (!existing.exists() && !existing.isRoot())
        existing.setFile(existing.path());
    // A non-folder in the way gives folderIsFile, an unwritable folder gives readOnly, and
    // anything else gives folderMissing.
    const SaveFault fault = !existing.isDir() ? SaveFault::folderIsFile
        : !existing.isWritable()              ? SaveFault::readOnly
                                              : SaveFault::folderMissing;
    throw SaveError(fault, QStringLiteral("cannot create the data folder ") + folder);
}

bool somethingAt(const QString &path)
{
    const QFileInfo info(path);
    // isSymLink also catches a link to nothing, for which exists() is false because it follows the
    // link.
    return info.exists() || info.isSymLink();
}

} // namespace

// m_thread is the last member, so everything run() touches is built before the thread starts.
FileWriter::FileWriter(PathResolver path, ErrorSink onError, OutcomeSink onOutcome)
    : m_path(std::move(path))
    , m_onError(std::move(onError))
    , m_onOutcome(std::move(onOutcome))
    , m_thread([this] { run(); })
{
}

FileWriter::~FileWriter()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock so run's wait cannot miss it; a pending snapshot is still written
        // before run returns, and join waits for that.
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void FileWriter::save(Producer producer, quint64 tag)
{
    {
        std::lock_guard lock(m_mutex);
        // Overwrites any snapshot not yet started: three saves during one write cause one further
        // write, of the third snapshot with its tag.
        m_pending = std::move(producer);
        m_pendingTag = tag;
    }
    m_wake.notify_all();
}

void FileWriter::dropPending()
{
    std::lock_guard lock(m_mutex);
    m_pending = nullptr;
    // Wakes waitForIdle, whose condition may now hold without another write.
    m_idle.notify_all();
}

void FileWriter::waitForIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_pending && !m_busy; });
}

std::optional<FileWriter::Version> FileWriter::knownVersion() const
{
    std::lock_guard lock(m_mutex);
    return m_known;
}

void FileWriter::setKnownVersion(Version version)
{
    std::lock_guard lock(m_mutex);
    m_known = std::move(version);
    m_keepAside = false;
}

void FileWriter::setKnownTag(quint64 tag)
{
    std::lock_guard lock(m_mutex);
    if (m_known)
        m_known->tag = tag;
}

bool FileWriter::isKnownContent(const QByteArray &bytes, const FileIdentity &identity)
{
    std::lock_guard lock(m_mutex);
    // Bytes being written match without an identity check, since their new identity is not known
    // until the write ends; a known version without a file never matches.
    if (m_busy && bytes == m_inFlight)
        return true;
    if (!m_known || !m_known->identity || m_known->bytes != bytes)
        return false;
    m_known->identity = identity;
    return true;
}

std::optional<QByteArray> FileWriter::unsavedBytes() const
{
    std::lock_guard lock(m_mutex);
    return m_unsaved;
}

void FileWriter::keepAsideBeforeNextWrite()
{
    std::lock_guard lock(m_mutex);
    m_keepAside = true;
}

std::optional<QString> FileWriter::keepAside(const QString &path)
{
    const QString aside = asideName(path, QStringLiteral("unreadable"));
    // A rename of the name itself: a link is moved, not what it leads to, and nothing is
    // opened, so a pipe cannot stall it.
    if (!QDir().rename(path, aside))
        return std::nullopt;
    qWarning().noquote() << "Unreadable file kept as" << aside;
    return aside;
}

void FileWriter::removeCutShortWrites(const QString &path)
{
    QStringList targets { path };
    const QFileInfo link(path);
    // Writes go to a link's target (see targetOf), so leftovers are also looked for beside it; a
    // link that resolves to nothing adds no second place.
    if (link.isSymLink() && !link.canonicalFilePath().isEmpty())
        targets.append(link.canonicalFilePath());
    for (const QString &each : std::as_const(targets)) {
        const QFileInfo target(each);
        const QString prefix = atomic_write::temporaryPrefix(target.fileName());
        // The glob only preselects; the expression asks for exactly the prefix plus six letters or
        // digits, so a name with anything after them is kept.
        const QRegularExpression temporary(
            QStringLiteral("^%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(prefix)));
        QDir folder = target.dir();
        const QStringList leftovers = folder.entryList(
            { prefix + QLatin1Char('*') }, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : leftovers) {
            if (temporary.match(name).hasMatch() && folder.remove(name))
                qInfo().noquote() << "Removed the temporary file of a cut-short write:"
                                  << folder.filePath(name);
        }
    }
}

void FileWriter::run()
{
    yieldToInteractiveThreads();
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stopping; });
        if (!m_pending)
            return;
        Producer producer = std::move(m_pending);
        m_pending = nullptr;
        const quint64 tag = m_pendingTag;
        // Set before unlocking, so waitForIdle cannot return between taking the snapshot and
        // finishing its write.
        m_busy = true;
        lock.unlock();
        writeOnce(std::move(producer), tag);
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
}

// The file a write replaces: the file at `path`, or the existing regular file that a link there
// leads to. A link to nothing is an error, since writing through it would create a file
// wherever it points. Anything else in the file's place (a folder, a pipe, a link to one) is
// no file to write through: it is moved aside first.
QString FileWriter::targetOf(const QString &path, Outcome &outcome)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (target.isEmpty())
            throw SaveError(
                SaveFault::danglingLink, path + QStringLiteral(" is a link to nothing"));
        // A link to a regular file yields its canonical path, so the file is replaced and the link
        // kept; a link to anything else is moved aside below.
        if (QFileInfo(target).isFile())
            return target;
    } else if (!info.exists() || info.isFile()) {
        return path;
    }
    const std::optional<QString> aside = keepAside(path);
    if (!aside)
        throw SaveError(SaveFault::other,
            QStringLiteral("cannot move %1 aside; it is no file to write through").arg(path));
    outcome.keptAside = *aside;
    return path;
}

void FileWriter::writeOnce(Producer producer, quint64 tag)
{
    Outcome outcome;
    QByteArray bytes;
    try {
        // Runs on the worker thread; a producer that throws lands in the catch with bytes still
        // empty.
        bytes = producer();
        // Drop the snapshot as soon as it is bytes, before the slow part, the write to disk:
        // while it lives, the store's next change has to copy the whole list instead of
        // changing it in place.
        producer = nullptr;
        const QString path = m_path();
        const QString folder = QFileInfo(path).path();
        if (!QFileInfo(folder).isDir())
            failFolder(folder);
        bool keepAsideFirst = false;
        {
            std::lock_guard lock(m_mutex);
            // Taken and cleared in one step, and set again below when the move fails, so the next
            // write tries again instead of overwriting.
            keepAsideFirst = std::exchange(m_keepAside, false);
        }
        bool movedAside = false;
        if (keepAsideFirst && somethingAt(path)) {
            if (!keepAside(path)) {
                std::lock_guard lock(m_mutex);
                m_keepAside = true;
                throw SaveError(SaveFault::other,
                    QStringLiteral("could not keep the unreadable file %1 aside; not "
                                   "overwriting it")
                        .arg(path));
            }
            movedAside = true;
        }
        const QString target = targetOf(path, outcome);
        atomic_write::Expected expected;
        {
            std::lock_guard lock(m_mutex);
            // With a known version the replace is checked; its identity is passed only when
            // nothing was moved aside, since the place then no longer holds that file.
            if (m_known) {
                expected.checked = true;
                if (!movedAside && outcome.keptAside.isEmpty())
                    expected.identity = m_known->identity;
            }
            // Lets isKnownContent recognise this write's own change on disk while it runs.
            m_inFlight = bytes;
        }
        FileIdentity written;
        const atomic_write::Result result = atomic_write::replace(target, bytes, expected, written);
        std::lock_guard lock(m_mutex);
        m_inFlight.clear();
        if (result == atomic_write::Result::replaced) {
            // The written version becomes the known one; a refused replace keeps the bytes as
            // unsaved and leaves the known version as it was.
            m_known = Version { bytes, written, tag };
            m_unsaved.reset();
        } else {
            outcome.kind = Outcome::refused;
            m_unsaved = bytes;
        }
    } catch (const std::exception &error) {
        const auto *saveError = dynamic_cast<const SaveError *>(&error);
        outcome.kind = Outcome::failed;
        // Any exception that is not a SaveError counts as other.
        outcome.fault = saveError ? saveError->fault() : SaveFault::other;
        outcome.error = QString::fromStdString(error.what());
        m_onError(outcome.error);
        std::lock_guard lock(m_mutex);
        m_inFlight.clear();
        m_unsaved = bytes;
    }
    if (m_onOutcome)
        m_onOutcome(outcome);
}
