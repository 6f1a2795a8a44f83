#pragma once

#include "storage/unsaved_rescue.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class StoredFile;

// What the window tells about the data files: each save that fails, for as long as it fails,
// and the news that the user must read once (a file that could not be read and was kept aside,
// a conflicting version kept beside its file, what the last exit could not save) until they
// dismiss it.
class FileNotices : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool dismissible READ dismissible NOTIFY changed)

public:
    explicit FileNotices(QObject *parent = nullptr);

    void follow(StoredFile &file);
    void tellKeptAtExit(const QList<UnsavedRescue::Kept> &kept);

    // One line for each failing save, then one for each piece of news; empty when all is well.
    QString text() const;
    bool dismissible() const { return !m_news.isEmpty(); }
    // The news has been read; failing saves stay told.
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void changed();

private:
    void addNews(const QString &news);

    QList<QPointer<StoredFile>> m_files;
    QStringList m_news;
};
