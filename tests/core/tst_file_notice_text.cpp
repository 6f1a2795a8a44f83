/*
 * Checks the text and timing helpers behind save notices. saveFaultOf sorts an errno value into a
 * SaveFault. file_notice_text builds the notice for a data file and a fault, or for a read,
 * conflict or exit event. saveRetryDelayMs gives the pause before the next try. The failed-writes
 * tests depend on these same mappings; for example, EFBIG from the file-size cap shows as a full
 * disk.
 */
#include "providers/file_notice_text.h"
#include "providers/save_retry.h"

#include <QTest>

#include <cerrno>

// Needed so the enums can be QTest data columns.
Q_DECLARE_METATYPE(DataFile)
Q_DECLARE_METATYPE(SaveFault)

// What the window says about the data files, and how a failing save is retried.
class FileNoticeTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void faultOfSystemError_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<SaveFault>("fault");
        // Out-of-space, quota and file-size errors all count as a full disk.
        QTest::newRow("no space left") << ENOSPC << SaveFault::diskFull;
        QTest::newRow("quota exceeded") << EDQUOT << SaveFault::diskFull;
        QTest::newRow("file size limit") << EFBIG << SaveFault::diskFull;
        QTest::newRow("read-only file system") << EROFS << SaveFault::readOnly;
        // Permission errors are reported as read-only, like a read-only file system.
        QTest::newRow("no permission") << EACCES << SaveFault::readOnly;
        QTest::newRow("not permitted") << EPERM << SaveFault::readOnly;
        QTest::newRow("a file where a folder should be") << ENOTDIR << SaveFault::folderIsFile;
        QTest::newRow("no such folder") << ENOENT << SaveFault::folderMissing;
        // An unmapped error falls to other, whose notice uses the system's own message.
        QTest::newRow("input/output error") << EIO << SaveFault::other;
    }

    void faultOfSystemError()
    {
        QFETCH(int, error);
        QFETCH(SaveFault, fault);
        QCOMPARE(saveFaultOf(error), fault);
    }

    void saveFailed_data()
    {
        QTest::addColumn<DataFile>("file");
        QTest::addColumn<SaveFault>("fault");
        QTest::addColumn<QString>("text");
        QTest::newRow("to-dos, disk full")
            << DataFile::todos << SaveFault::diskFull << QStringLiteral("无法保存待办：磁盘已满");
        QTest::newRow("tags, read-only")
            << DataFile::tags << SaveFault::readOnly << QStringLiteral("无法保存标签：文件夹只读");
        QTest::newRow("board, disk full")
            << DataFile::kanban << SaveFault::diskFull << QStringLiteral("无法保存看板：磁盘已满");
        QTest::newRow("folder is a file")
            << DataFile::todos << SaveFault::folderIsFile
            << QStringLiteral("无法保存待办：数据文件夹的位置被同名文件占用");
        QTest::newRow("folder cannot be made")
            << DataFile::kanban << SaveFault::folderMissing
            << QStringLiteral("无法保存看板：数据文件夹无法创建");
        QTest::newRow("link to nothing")
            << DataFile::todos << SaveFault::danglingLink
            << QStringLiteral("无法保存待办：文件是指向不存在位置的链接");
        // Only the other fault uses the passed system text; the other rows' texts do not contain
        // it.
        QTest::newRow("anything else names the system's words")
            << DataFile::tags << SaveFault::other
            << QStringLiteral("无法保存标签：Input/output error");
    }

    void saveFailed()
    {
        QFETCH(DataFile, file);
        QFETCH(SaveFault, fault);
        QFETCH(QString, text);
        QCOMPARE(
            file_notice_text::saveFailed(file, fault, QStringLiteral("Input/output error")), text);
    }

    void news_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The notice shows just the file name of the kept-aside copy, not its folder.
        QTest::newRow("kept aside")
            << file_notice_text::unreadable(DataFile::todos,
                   QStringLiteral("/d/Mivora/todos.json.unreadable-20250307-090000"))
            << QStringLiteral("待办文件无法读取，已另存为 todos.json.unreadable-20250307-090000");
        // An empty path means no copy was made, and the text says the file was left as it was.
        QTest::newRow("could not be kept aside") << file_notice_text::unreadable(
            DataFile::kanban, QString()) << QStringLiteral("看板文件无法读取，文件保持原样");
        QTest::newRow("conflict")
            << file_notice_text::conflictKept(
                   DataFile::todos, QStringLiteral("/d/Mivora/todos.json.conflict-20250307-090000"))
            << QStringLiteral(
                   "待办在别处也被修改，另一版本已另存为 todos.json.conflict-20250307-090000");
        // The at-exit notice gives the full path, so the copy in the per-user folder can be found.
        QTest::newRow("kept at the last exit")
            << file_notice_text::keptAtExit(DataFile::tags,
                   QStringLiteral("/home/u/.local/share/x/20250307-090000/tags.json"))
            << QStringLiteral("上次退出时未能保存的标签已存放在 "
                              "/home/u/.local/share/x/20250307-090000/tags.json");
    }

    void news()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void retryDelay_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("delayMs");
        // The table fits a delay that doubles from 2 seconds with each failure and is capped at
        // one minute. The sixth failure would give 64 seconds, so 60 is used, and even a thousand
        // failures stay at the cap.
        QTest::newRow("first failure") << 1 << 2'000;
        QTest::newRow("second") << 2 << 4'000;
        QTest::newRow("fifth") << 5 << 32'000;
        QTest::newRow("sixth reaches the minute") << 6 << 60'000;
        QTest::newRow("many stay at the minute") << 1'000 << 60'000;
    }

    void retryDelay()
    {
        QFETCH(int, failures);
        QFETCH(int, delayMs);
        QCOMPARE(saveRetryDelayMs(failures), delayMs);
    }
};

QTEST_GUILESS_MAIN(FileNoticeTextTest)
#include "tst_file_notice_text.moc"
