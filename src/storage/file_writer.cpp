#include "file_writer.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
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

void FileWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stopping; });
        if (!m_pending)
            return;
        Producer producer = std::move(m_pending);
        m_pending = nullptr;
        m_busy = true;
        lock.unlock();
        writeOnce(producer);
        // Drop the snapshot before reporting idle: while it lives, the store's next change
        // has to copy the whole list instead of changing it in place.
        producer = nullptr;
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
}

void FileWriter::writeOnce(const Producer &producer)
{
    try {
        const QByteArray bytes = producer();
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
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error(file.errorString().toStdString());
        if (file.write(bytes) != bytes.size())
            throw std::runtime_error(file.errorString().toStdString());
        if (!file.commit())
            throw std::runtime_error(file.errorString().toStdString());
    } catch (const std::exception &error) {
        m_onError(QString::fromStdString(error.what()));
    }
}
