#include "models/todo_search.h"
#include "screens/kanban/rules/card_filter.h"

#include <QTest>

class KanbanCardFilterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dimming_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("dimmed");

        QTest::newRow("Chinese in the title") << "写周报"
                                              << "" << QStringList() << "周报" << false;
        QTest::newRow("mixed case") << "Fix Login Bug"
                                    << "" << QStringList() << "login BUG" << false;
        QTest::newRow("full-width letters and digits typed")
            << "Release v2"
            << "" << QStringList() << "ｖ２" << false;
        QTest::newRow("full-width letters on the card") << "ＡＰＩ 文档"
                                                        << "" << QStringList() << "api" << false;
        QTest::newRow("the description") << "周会"
                                         << "准备季度数据" << QStringList() << "季度" << false;
        QTest::newRow("a label's name") << "周会"
                                        << "" << QStringList { "功能", "Bug" } << "bug" << false;
        QTest::newRow("no match") << "写周报"
                                  << "汇总进展" << QStringList { "功能" } << "设计" << true;
        QTest::newRow("not across title and description") << "ab"
                                                          << "cd" << QStringList() << "bc" << true;
        QTest::newRow("not across two labels") << "任务"
                                               << "" << QStringList { "ab", "cd" } << "bc" << true;
        QTest::newRow("empty query dims nothing") << "写周报"
                                                  << "" << QStringList() << "" << false;
        QTest::newRow("blanks dim nothing") << "写周报"
                                            << "" << QStringList() << " \u3000 " << false;
    }

    void dimming()
    {
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QStringList, labels);
        QFETCH(QString, query);
        QFETCH(bool, dimmed);
        task_rows::TaskRow row { .task
            = { .id = QStringLiteral("t"), .title = title, .description = description } };
        for (const QString &name : labels)
            row.labels.append({ .labelId = name, .name = name });
        const QString foldedQuery = todo_search::foldedQuery(query);
        QCOMPARE(card_filter::dimmed(card_filter::searchText(row), foldedQuery), dimmed);
        QCOMPARE(card_filter::dimmed(row, foldedQuery), dimmed);
    }
};

QTEST_APPLESS_MAIN(KanbanCardFilterTest)
#include "tst_kanban_card_filter.moc"
