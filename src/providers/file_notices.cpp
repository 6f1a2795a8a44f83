#include "file_notices.h"

#include "file_notice_text.h"
#include "stored_file.h"

FileNotices::FileNotices(QObject *parent)
    : QObject(parent)
{
}

void FileNotices::follow(StoredFile &file)
{
    m_files.append(&file);
    connect(&file, &StoredFile::saveFaultChanged, this, &FileNotices::changed);
    connect(&file, &StoredFile::keptAside, this, [this, &file](const QString &path) {
        addNews(file_notice_text::unreadable(file.file(), path));
    });
    connect(&file, &StoredFile::conflictKept, this, [this, &file](const QString &path) {
        addNews(file_notice_text::conflictKept(file.file(), path));
    });
}

void FileNotices::tellKeptAtExit(const QList<UnsavedRescue::Kept> &kept)
{
    for (const UnsavedRescue::Kept &each : kept) {
        if (const std::optional<DataFile> file = dataFileNamed(each.fileName))
            addNews(file_notice_text::keptAtExit(*file, each.path));
    }
}

QString FileNotices::text() const
{
    QStringList lines;
    for (const QPointer<StoredFile> &file : m_files) {
        if (file && file->saveFault())
            lines.append(
                file_notice_text::saveFailed(file->file(), *file->saveFault(), file->saveError()));
    }
    lines.append(m_news);
    return lines.join(QLatin1Char('\n'));
}

void FileNotices::dismiss()
{
    if (m_news.isEmpty())
        return;
    m_news.clear();
    Q_EMIT changed();
}

void FileNotices::addNews(const QString &news)
{
    // The same news again, a second failed read of one file, is told once.
    if (m_news.contains(news))
        return;
    m_news.append(news);
    Q_EMIT changed();
}
