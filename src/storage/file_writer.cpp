#include "file_writer.h"

#include "background_thread.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

FileWriter::FileWriter(PathResolver path, ErrorSink onError)
    : m_path(std::move(path))
    , m_onError(std::move(onError))
    , m_thread([this] { run(); })
{
}

FileWriter::~FileWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void FileWriter::save(Producer producer)
{
    {
        std::lock_guard lock(m_mutex);
        m_pending = std::move(producer);
    }
    m_wake.notify_all();
}

void FileWriter::waitForIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_pending && !m_busy; });
}

void FileWriter::keepAsideBeforeNextWrite()
{
    std::lock_guard lock(m_mutex);
    m_keepAside = true;
}

void FileWriter::removeCutShortWrites(const QString &path)
{
    // QSaveFile's temporary file is the target's name with six random letters appended. A
    // suffix in one case only ("todos.json.backup") is left alone: it is more likely a copy
    // the user made than one of the rare random names without both cases.
    const QFileInfo target(path);
    const QRegularExpression temporary(
        QStringLiteral("^%1\\.(?=[a-zA-Z]*[a-z])(?=[a-zA-Z]*[A-Z])[A-Za-z]{6}$")
            .arg(QRegularExpression::escape(target.fileName())));
    QDir folder = target.dir();
    const QStringList leftovers = folder.entryList(
        { target.fileName() + QStringLiteral(".*") }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : leftovers) {
        if (temporary.match(name).hasMatch() && folder.remove(name))
            qInfo().noquote() << "Removed the temporary file of a cut-short write:"
                              << folder.filePath(name);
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
        m_busy = true;
        lock.unlock();
        writeOnce(std::move(producer));
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
}

void FileWriter::writeOnce(Producer producer)
{
    try {
        const QByteArray bytes = producer();
        // Drop the snapshot as soon as it is bytes, before the slow part, the write to disk:
        // while it lives, the store's next change has to copy the whole list instead of
        // changing it in place.
        producer = nullptr;
        const QString path = m_path();
        bool keepAside = false;
        {
            std::lock_guard lock(m_mutex);
            keepAside = std::exchange(m_keepAside, false);
        }
        if (keepAside && QFile::exists(path)) {
            const QString aside = path + QStringLiteral(".unreadable-")
                + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
            if (!QFile::rename(path, aside)) {
                std::lock_guard lock(m_mutex);
                m_keepAside = true;
                throw std::runtime_error("could not keep the unreadable file aside as "
                    + aside.toStdString() + "; not overwriting it");
            }
            qWarning().noquote() << "Unreadable file kept as" << aside;
        }
        QSaveFile file(path);
        // Unbuffered, so that a short write (disk full, file size limit) is seen here:
        // QSaveFile takes a buffered flush that wrote only part of the bytes for success
        // and would replace the file with the truncated copy.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            throw std::runtime_error(file.errorString().toStdString());
        for (qsizetype written = 0; written < bytes.size();) {
            // Qt reports no error for a short write; the next write names the reason.
            const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
            if (step <= 0)
                throw std::runtime_error(file.errorString().toStdString());
            written += step;
        }
        if (!file.commit())
            throw std::runtime_error(file.errorString().toStdString());
    } catch (const std::exception &error) {
        m_onError(QString::fromStdString(error.what()));
    }
}
