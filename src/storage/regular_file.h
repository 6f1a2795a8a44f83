#pragma once

#include "file_identity.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct FileContent
{
    QByteArray bytes;
    FileIdentity identity;
};

// The content of the regular file at `path`, also through a symbolic link; nothing when there
// is no file there. Anything else at the path (a folder, a named pipe, a socket, a device)
// throws std::runtime_error without being opened for long, so a pipe cannot stall the reader,
// as does a file that cannot be read.
std::optional<FileContent> readRegularFile(const QString &path);
