#include "atomic_write.h"

#include "aside_name.h"
#include "save_fault.h"

#if defined(Q_OS_UNIX)
#include "unix_descriptor.h"
#endif

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#elif defined(Q_OS_WIN)
#include <QScopeGuard>

#include <io.h>
#include <windows.h>
#endif

namespace atomic_write {

QString temporaryPrefix(const QString &fileName)
{
    return QLatin1Char('.') + fileName + QStringLiteral(".orvella-tmp-");
}

namespace {

QString temporaryPath(const QString &target)
{
    static constexpr char kLetters[]
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QFileInfo info(target);
    QString path = info.path() + QLatin1Char('/') + temporaryPrefix(info.fileName());
    for (int i = 0; i < 6; ++i)
        path.append(QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]));
    return path;
}

} // namespace

#if defined(Q_OS_UNIX)

namespace {

[[noreturn]] void failSystem(const char *doing, const QString &path)
{
    const int error = errno;
    throw SaveError(saveFaultOf(error),
        QStringLiteral("cannot %1 %2: %3")
            .arg(QLatin1String(doing), path, QString::fromLocal8Bit(std::strerror(error))));
}

// The temporary file, removed again unless it took the target's place.
class Temporary
{
public:
    ~Temporary()
    {
        if (!path.isEmpty())
            ::unlink(encoded.constData());
    }
    void create(const QString &target)
    {
        // A file made anew gets the permissions a new file of the user gets; one that
        // replaces a file keeps that file's.
        struct stat previous
        {
        };
        const bool replacing = ::stat(QFile::encodeName(target).constData(), &previous) == 0;
        for (int attempt = 0;; ++attempt) {
            const QString candidate = temporaryPath(target);
            const QByteArray name = QFile::encodeName(candidate);
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                path = candidate;
                encoded = name;
                descriptor.emplace(fd);
                break;
            }
            if (errno != EEXIST || attempt == 100)
                failSystem("create", candidate);
        }
        if (replacing)
            ::fchmod(descriptor->get(), previous.st_mode & 07777);
    }
    void write(QByteArrayView bytes)
    {
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t step
                = ::write(descriptor->get(), bytes.data() + done, size_t(bytes.size() - done));
            if (step < 0 && errno == EINTR)
                continue;
            if (step <= 0) {
                if (step == 0)
                    errno = ENOSPC;
                failSystem("write", path);
            }
            done += step;
        }
        if (::fsync(descriptor->get()) != 0)
            failSystem("flush", path);
        identity = identityOfOpenFile(descriptor->get());
        // A network file system may report a failed write only here.
        if (descriptor->close() != 0)
            failSystem("write", path);
        if (!identity)
            failSystem("read back", path);
    }
    // The temporary file is the target now, or holds nothing of ours any more.
    void release() { path.clear(); }

    QString path;
    QByteArray encoded;
    std::optional<UnixDescriptor> descriptor;
    std::optional<FileIdentity> identity;
};

int renameWith(const QByteArray &from, const QByteArray &to, unsigned int flags)
{
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), flags);
}

bool flagUnsupported()
{
    return errno == EINVAL || errno == ENOSYS;
}

// Puts the temporary file in place of no file; a file that appeared meanwhile stays.
Result replaceNothing(Temporary &temporary, const QString &target, const QByteArray &to)
{
    if (renameWith(temporary.encoded, to, RENAME_NOREPLACE) == 0) {
        temporary.release();
        return Result::replaced;
    }
    if (errno == EEXIST)
        return Result::outsideVersion;
    if (!flagUnsupported())
        failSystem("replace", target);
    // Without the flag the check and the rename are two steps.
    if (identityOf(target))
        return Result::outsideVersion;
    if (::rename(temporary.encoded.constData(), to.constData()) != 0)
        failSystem("replace", target);
    temporary.release();
    return Result::replaced;
}

// Swaps the temporary file with the target, then looks at what it displaced: a version other
// than the expected one, put there in the moment before, is swapped back, never lost.
Result replaceVersion(
    Temporary &temporary, const QString &target, const QByteArray &to, const FileIdentity &expected)
{
    if (renameWith(temporary.encoded, to, RENAME_EXCHANGE) != 0) {
        if (errno == ENOENT)
            return replaceNothing(temporary, target, to);
        if (!flagUnsupported())
            failSystem("replace", target);
        // Without the flag the check and the rename are two steps.
        if (identityOf(target) != expected)
            return Result::outsideVersion;
        if (::rename(temporary.encoded.constData(), to.constData()) != 0)
            failSystem("replace", target);
        temporary.release();
        return Result::replaced;
    }
    // The temporary name now holds what was in the target's place.
    if (identityOf(temporary.path) == expected)
        return Result::replaced;
    if (renameWith(temporary.encoded, to, RENAME_EXCHANGE) == 0)
        return Result::outsideVersion;
    // It could not be put back: ours stays, and the other version is kept beside it.
    const QString kept = asideName(target, QStringLiteral("conflict"));
    if (::rename(temporary.encoded.constData(), QFile::encodeName(kept).constData()) == 0) {
        temporary.release();
        qWarning().noquote() << "A version written from outside was kept as" << kept;
    }
    return Result::replaced;
}

} // namespace

Result replace(
    const QString &target, QByteArrayView bytes, const Expected &expected, FileIdentity &written)
{
    Temporary temporary;
    temporary.create(target);
    temporary.write(bytes);
    written = *temporary.identity;
    const QByteArray to = QFile::encodeName(target);
    if (!expected.checked) {
        if (::rename(temporary.encoded.constData(), to.constData()) != 0)
            failSystem("replace", target);
        temporary.release();
        return Result::replaced;
    }
    if (!expected.identity)
        return replaceNothing(temporary, target, to);
    return replaceVersion(temporary, target, to, *expected.identity);
}

#elif defined(Q_OS_WIN)

namespace {

[[noreturn]] void failSystem(const QString &doing, const QString &path, const QString &text)
{
    throw SaveError(saveFaultOf(int(GetLastError())),
        QStringLiteral("cannot %1 %2: %3").arg(doing, path, text));
}

} // namespace

Result replace(
    const QString &target, QByteArrayView bytes, const Expected &expected, FileIdentity &written)
{
    QFile temporary(temporaryPath(target));
    if (!temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        failSystem(QStringLiteral("create"), temporary.fileName(), temporary.errorString());
    const auto removeTemporary = qScopeGuard([&] { temporary.remove(); });
    if (temporary.write(bytes.data(), bytes.size()) != bytes.size()
        || !FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(temporary.handle()))))
        failSystem(QStringLiteral("write"), temporary.fileName(), temporary.errorString());
    temporary.close();
    written = identityOf(temporary.fileName()).value_or(FileIdentity {});
    // Windows has no swap of two names; the check and the replacement are two steps.
    if (expected.checked && identityOf(target) != expected.identity)
        return Result::outsideVersion;
    if (!MoveFileExW(reinterpret_cast<const wchar_t *>(temporary.fileName().utf16()),
            reinterpret_cast<const wchar_t *>(target.utf16()),
            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        failSystem(QStringLiteral("replace"), target, qt_error_string(int(GetLastError())));
    removeTemporary.dismiss();
    return Result::replaced;
}

#endif

} // namespace atomic_write
