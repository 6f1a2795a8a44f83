#include "platform/home_folder.h"

#include <QTest>

using OptionalText = std::optional<QString>;
Q_DECLARE_METATYPE(OptionalText)

class TestHomeFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choose_data()
    {
        QTest::addColumn<QString>("homeVariable");
        QTest::addColumn<OptionalText>("accountHome");
        QTest::addColumn<OptionalText>("chosen");

        const OptionalText none;
        const OptionalText account(QStringLiteral("/home/li"));
        QTest::newRow("HOME wins") << "/tmp/h" << account << OptionalText("/tmp/h");
        QTest::newRow("HOME unset: the account's") << "" << account << account;
        QTest::newRow("HOME is the root: the account's") << "/" << account << account;
        QTest::newRow("HOME unset, no account") << "" << none << none;
        QTest::newRow("HOME unset, the account's is the root") << "" << OptionalText("/") << none;
        QTest::newRow("HOME unset, the account's is empty") << "" << OptionalText("") << none;
        QTest::newRow("root written twice") << "//" << none << none;
    }

    void choose()
    {
        QFETCH(QString, homeVariable);
        QFETCH(OptionalText, accountHome);
        QFETCH(OptionalText, chosen);
        QCOMPARE(home_folder::choose(homeVariable, accountHome), chosen);
    }
};

QTEST_GUILESS_MAIN(TestHomeFolder)
#include "tst_home_folder.moc"
