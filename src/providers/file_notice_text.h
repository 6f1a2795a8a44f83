#pragma once

#include "data_file.h"
#include "storage/save_fault.h"

#include <QString>

// What the window tells the user about the data files, each a sentence they can act on.
namespace file_notice_text {

// "无法保存待办：磁盘已满"; an unknown fault names the system's `error`.
QString saveFailed(DataFile file, SaveFault fault, const QString &error);
// "待办文件无法读取，已另存为 {name}", the name of `keptAs`; without it the file stays as it is.
QString unreadable(DataFile file, const QString &keptAs);
// A version written from outside changed records that were changed here too.
QString conflictKept(DataFile file, const QString &keptAs);
// What the last exit could not save lies at `path`.
QString keptAtExit(DataFile file, const QString &path);

} // namespace file_notice_text
