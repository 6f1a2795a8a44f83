#include "test_store.h"

#include "screens/search/search_results_model.h"
#include "screens/todo_list/todo_deletion.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

class SearchResultsModelTest : public QObject
{
    Q_OBJECT

private:
    static QStringList titles(const SearchResultsModel &model)
    {
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown.append(model.index(row).data(SearchResultsModel::TitleRole).toString());
        return shown;
    }

private Q_SLOTS:
    void followsTheQueryAndTheStore()
    {
        TempDocuments documents;
        FakeClock clock;
        TodoProvider store(clock, documents.folder());
        store.addTodo(makeTodo(QStringLiteral("a"), QStringLiteral("写报告"), QDate(2025, 3, 1)));
        Todo weekly = makeTodo(
            QStringLiteral("b"), QStringLiteral("周报告"), QDate(2025, 3, 4), RepeatRule::weekly);
        weekly.tags = { QStringLiteral("工作"), QStringLiteral("深度 工作") };
        store.addTodo(weekly);

        SearchResultsModel model;
        QAbstractItemModelTester tester(&model);
        QSignalSpy counted(&model, &SearchResultsModel::countChanged);
        model.setStore(&store);
        QCOMPARE(model.rowCount(), 0);
        // Once the store is set but before any query, the model has no rows and hasQuery is false.
        QVERIFY(!model.hasQuery());

        model.setQuery(QStringLiteral("报告"));
        QVERIFY(model.hasQuery());
        // Both titles contain 报告. The one due 4 March comes before the one due 1 March, so results
        // are ordered by day, latest first.
        QCOMPARE(titles(model), (QStringList { "周报告", "写报告" }));
        const QModelIndex first = model.index(0);
        QCOMPARE(first.data(SearchResultsModel::DayRole).toDate(), QDate(2025, 3, 4));
        QCOMPARE(first.data(SearchResultsModel::DayHeadingRole).toString(),
            QStringLiteral("2025年3月4日 周二"));
        QCOMPARE(first.data(SearchResultsModel::RepeatRuleRole).toInt(), int(RepeatRule::weekly));
        QCOMPARE(first.data(SearchResultsModel::TagsTextRole).toString(),
            QStringLiteral("#工作  #深度 工作"));
        // Only the query's change of count from 0 to 2 is counted, so setting the store while the
        // query was empty emitted no countChanged.
        QCOMPARE(counted.count(), 1);

        // A change of the list while the page is open shows at once, through a new index.
        store.addTodo(makeTodo(QStringLiteral("c"), QStringLiteral("报告会"), QDate(2025, 3, 9)));
        QCOMPARE(titles(model), (QStringList { "报告会", "周报告", "写报告" }));
        TodoDeletion deletion;
        deletion.setStore(&store);
        // The deletion goes through the store and removes the row; undo brings "写报告" back in its
        // dated place.
        deletion.deleteTodo(QStringLiteral("a"));
        QCOMPARE(deletion.message(), QStringLiteral("已删除「写报告」"));
        QCOMPARE(titles(model), (QStringList { "报告会", "周报告" }));
        deletion.undo();
        QVERIFY(!deletion.canUndo());
        QCOMPARE(titles(model), (QStringList { "报告会", "周报告", "写报告" }));

        // A query of a single space counts as no query and empties the model.
        model.setQuery(QStringLiteral(" "));
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.count(), 0);
    }
};

QTEST_MAIN(SearchResultsModelTest)
#include "tst_search_results_model.moc"
