#include "file_notice_text.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace file_notice_text {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("file_notices", text);
}

QString whatOf(DataFile file)
{
    switch (file) {
    case DataFile::todos:
        return translated(QT_TRANSLATE_NOOP("file_notices", "待办"));
    case DataFile::tags:
        return translated(QT_TRANSLATE_NOOP("file_notices", "标签"));
    case DataFile::kanban:
        return translated(QT_TRANSLATE_NOOP("file_notices", "看板"));
    }
    return {};
}

QString causeOf(SaveFault fault, const QString &error)
{
    switch (fault) {
    case SaveFault::diskFull:
        return translated(QT_TRANSLATE_NOOP("file_notices", "磁盘已满"));
    case SaveFault::readOnly:
        return translated(QT_TRANSLATE_NOOP("file_notices", "文件夹只读"));
    case SaveFault::folderIsFile:
        return translated(QT_TRANSLATE_NOOP("file_notices", "数据文件夹的位置被同名文件占用"));
    case SaveFault::folderMissing:
        return translated(QT_TRANSLATE_NOOP("file_notices", "数据文件夹无法创建"));
    case SaveFault::danglingLink:
        return translated(QT_TRANSLATE_NOOP("file_notices", "文件是指向不存在位置的链接"));
    case SaveFault::other:
        break;
    }
    return error;
}

} // namespace

QString saveFailed(DataFile file, SaveFault fault, const QString &error)
{
    return translated(QT_TRANSLATE_NOOP("file_notices", "无法保存%1：%2"))
        .arg(whatOf(file), causeOf(fault, error));
}

QString unreadable(DataFile file, const QString &keptAs)
{
    if (keptAs.isEmpty())
        return translated(QT_TRANSLATE_NOOP("file_notices", "%1文件无法读取，文件保持原样"))
            .arg(whatOf(file));
    return translated(QT_TRANSLATE_NOOP("file_notices", "%1文件无法读取，已另存为 %2"))
        .arg(whatOf(file), QFileInfo(keptAs).fileName());
}

QString conflictKept(DataFile file, const QString &keptAs)
{
    return translated(QT_TRANSLATE_NOOP("file_notices", "%1在别处也被修改，另一版本已另存为 %2"))
        .arg(whatOf(file), QFileInfo(keptAs).fileName());
}

QString keptAtExit(DataFile file, const QString &path)
{
    return translated(QT_TRANSLATE_NOOP("file_notices", "上次退出时未能保存的%1已存放在 %2"))
        .arg(whatOf(file), path);
}

} // namespace file_notice_text
