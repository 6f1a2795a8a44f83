#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// What tells one version of a file from another without reading it: the file system object
// it is, its size and the time it was last written. A file replaced by a rename is another
// object; one rewritten in place has another time or size.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// The identity of what `path` names, through symbolic links; nothing when there is nothing.
std::optional<FileIdentity> identityOf(const QString &path);

#if defined(Q_OS_UNIX)
// The identity of an open file; nothing when the system cannot tell.
std::optional<FileIdentity> identityOfOpenFile(int fd);
#endif
