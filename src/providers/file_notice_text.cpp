#include "file_notice_text.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace file_notice_text {

namespace {

QString translate(const char *text)
{
    return QCoreApplication::translate("file_notices", text);
}

QString whatOf(DataFile file)
{
    switch (file) {
    case DataFile::todos:
        return translate("待办");
    case DataFile::tags:
        return translate("标签");
    case DataFile::kanban:
        return translate("看板");
    }
    return {};
}

QString causeOf(SaveFault fault, const QString &error)
{
    switch (fault) {
    case SaveFault::diskFull:
        return translate("磁盘已满");
    case SaveFault::readOnly:
        return translate("文件夹只读");
    case SaveFault::folderIsFile:
        return translate("数据文件夹的位置被同名文件占用");
    case SaveFault::folderMissing:
        return translate("数据文件夹无法创建");
    case SaveFault::danglingLink:
        return translate("文件是指向不存在位置的链接");
    case SaveFault::other:
        break;
    }
    return error;
}

} // namespace

QString saveFailed(DataFile file, SaveFault fault, const QString &error)
{
    return translate("无法保存%1：%2").arg(whatOf(file), causeOf(fault, error));
}

QString unreadable(DataFile file, const QString &keptAs)
{
    if (keptAs.isEmpty())
        return translate("%1文件无法读取，文件保持原样").arg(whatOf(file));
    return translate("%1文件无法读取，已另存为 %2").arg(whatOf(file), QFileInfo(keptAs).fileName());
}

QString conflictKept(DataFile file, const QString &keptAs)
{
    return translate("%1在别处也被修改，另一版本已另存为 %2")
        .arg(whatOf(file), QFileInfo(keptAs).fileName());
}

QString keptAtExit(DataFile file, const QString &path)
{
    return translate("上次退出时未能保存的%1已存放在 %2").arg(whatOf(file), path);
}

} // namespace file_notice_text
