/*
 * Checks where assetFilePath looks for an asset, given the executable's folder. Each row builds a
 * temporary tree holding bin/ and only the listed files, then compares the returned path with the
 * expected one.
 */
#include "build_info.h"
#include "platform/asset_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class AssetFolderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void assetIsFoundWhereTheProgramLies_data()
    {
        // Paths below a tree with the executable in bin/.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("found");
        const QString beside = QStringLiteral("bin/assets/app_icon.ico");
        // The installed location is bin/ joined with the build-configured relative path; cleanPath
        // folds any ".." so the expected string can equal the path that comes back.
        const QString installed = QDir::cleanPath(
            QStringLiteral("bin/" ORVELLA_INSTALLED_ASSETS_FROM_EXECUTABLE "/app_icon.ico"));
        QTest::newRow("build folder") << QStringList { beside } << beside;
        QTest::newRow("installed") << QStringList { installed } << installed;
        QTest::newRow("both: beside the executable wins")
            << QStringList { installed, beside } << beside;
        // When neither candidate exists, the path beside the executable is still expected rather
        // than an empty string.
        QTest::newRow("neither: named beside the executable") << QStringList {} << beside;
    }

    void assetIsFoundWhereTheProgramLies()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, found);
        QTemporaryDir tree;
        // bin/ is made even in the "neither" row, where no file would create it.
        QVERIFY(QDir(tree.path()).mkpath(QStringLiteral("bin")));
        for (const QString &file : present) {
            QVERIFY(QDir(tree.path()).mkpath(QFileInfo(file).path()));
            QFile asset(tree.filePath(file));
            // Opening for writing creates an empty file; only its existence matters to the lookup.
            QVERIFY(asset.open(QIODevice::WriteOnly));
        }
        QCOMPARE(
            assetFilePath(tree.filePath(QStringLiteral("bin")), QStringLiteral("app_icon.ico")),
            tree.filePath(found));
    }
};

QTEST_GUILESS_MAIN(AssetFolderTest)
#include "tst_asset_folder.moc"
