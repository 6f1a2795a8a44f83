/*
 * Maps a system error number to a SaveFault, using GetLastError codes on Windows and errno values
 * elsewhere, chosen at compile time; any code not listed gives SaveFault::other.
 */
#include "save_fault.h"

#include <QtGlobal>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <cerrno>
#endif

SaveFault saveFaultOf(int systemError)
{
#if defined(Q_OS_WIN)
    switch (systemError) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return SaveFault::diskFull;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return SaveFault::readOnly;
    case ERROR_DIRECTORY:
        return SaveFault::folderIsFile;
    case ERROR_PATH_NOT_FOUND:
        return SaveFault::folderMissing;
    default:
        return SaveFault::other;
    }
#else
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    // A file size limit refuses a write as a full disk would.
    case EFBIG:
        return SaveFault::diskFull;
    case EROFS:
    // A permission refusal is reported like a read-only file system, since either way the user
    // must make the place writable.
    case EACCES:
    case EPERM:
        return SaveFault::readOnly;
    case ENOTDIR:
        return SaveFault::folderIsFile;
    // A missing path component is read as the data folder being missing.
    case ENOENT:
        return SaveFault::folderMissing;
    default:
        return SaveFault::other;
    }
#endif
}
