#include "screens/home/rules/quick_add.h"

#include <QTest>
#include <QUuid>

class QuickAddTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blankTitleAddsNothing_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("empty") << QString();
        QTest::newRow("spaces") << QStringLiteral("   ");
        QTest::newRow("ideographic spaces and a tab") << QStringLiteral("\u3000\t\u3000");
    }

    void blankTitleAddsNothing()
    {
        QFETCH(QString, title);
        QCOMPARE(quick_add::buildQuickAddTodo(title, QStringLiteral("备注"), 0xFF2196F3,
                     QDate(2025, 3, 10), LocalDateTime(2025, 3, 7, 9)),
            std::nullopt);
    }

    void buildsTodoForTheSelectedDay()
    {
        const LocalDateTime now(2025, 3, 7, 14, 3, 22, 518, 734);
        const auto todo = quick_add::buildQuickAddTodo(QStringLiteral("  买菜\u3000"),
            QStringLiteral("\n牛奶 "), 0xFF4CAF50, QDate(2025, 3, 10), now);
        QVERIFY(todo);
        QCOMPARE(QUuid::fromString(todo->id).version(), QUuid::Random);
        QCOMPARE(todo->id.size(), 36);

        Todo expected;
        expected.id = todo->id;
        expected.title = QStringLiteral("买菜");
        expected.notes = QStringLiteral("牛奶");
        expected.colorValue = 0xFF4CAF50;
        expected.taskDate = LocalDateTime(2025, 3, 10);
        expected.createdAt = now;
        QCOMPARE(*todo, expected);
        QCOMPARE(todo->taskDate.toIsoString(), QStringLiteral("2025-03-10T00:00:00.000"));
    }

    void everyTodoGetsItsOwnId()
    {
        const auto add = [] {
            return quick_add::buildQuickAddTodo(
                QStringLiteral("t"), {}, 0xFF2196F3, QDate(2025, 3, 7), LocalDateTime(2025, 3, 7));
        };
        QVERIFY(add()->id != add()->id);
    }

    void colorChoicesStartWithTheDefault()
    {
        QCOMPARE(quick_add::colorChoices(),
            (QList<quint32> { 0xFF2196F3, 0xFFF44336, 0xFF4CAF50, 0xFFFF9800, 0xFF9C27B0,
                0xFF009688, 0xFFE91E63, 0xFF3F51B5 }));
        QCOMPARE(quick_add::colorChoices().first(), quick_add::kDefaultColor);
    }
};

QTEST_GUILESS_MAIN(QuickAddTest)
#include "tst_quick_add.moc"
