#include "regular_file.h"

#if defined(Q_OS_UNIX)
#include "unix_descriptor.h"
#endif

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace {

[[noreturn]] void failNotRegular(const QString &path)
{
    throw std::runtime_error(path.toStdString() + " is not a regular file");
}

} // namespace

#if defined(Q_OS_UNIX)

namespace {

[[noreturn]] void failSystem(const QString &path)
{
    throw std::runtime_error(path.toStdString() + ": " + std::strerror(errno));
}

} // namespace

std::optional<FileContent> readRegularFile(const QString &path)
{
    // Opening a named pipe for reading would wait for a writer; without blocking it returns at
    // once, and the kind of file is checked on what was opened, not on a name that may change.
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        failSystem(path);
    }
    const UnixDescriptor file(fd);
    struct stat status
    {
    };
    if (::fstat(file.get(), &status) != 0)
        failSystem(path);
    if (!S_ISREG(status.st_mode))
        failNotRegular(path);
    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() + 64 * 1024);
        const ssize_t read
            = ::read(file.get(), bytes.data() + filled, size_t(bytes.size() - filled));
        if (read < 0) {
            if (errno == EINTR)
                continue;
            failSystem(path);
        }
        if (read == 0)
            break;
        filled += read;
    }
    bytes.truncate(filled);
    // After the read: a file rewritten meanwhile then differs from what was read, and is read
    // again when its change is noticed.
    const std::optional<FileIdentity> identity = identityOfOpenFile(file.get());
    if (!identity)
        failSystem(path);
    return FileContent { std::move(bytes), *identity };
}

#else

std::optional<FileContent> readRegularFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    if (!info.isFile())
        failNotRegular(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    QByteArray bytes = file.readAll();
    return FileContent { std::move(bytes), identityOf(path).value_or(FileIdentity {}) };
}

#endif
