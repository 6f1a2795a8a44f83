#include "model_spies.h"
#include "test_store.h"

#include "screens/statistics/completed_todo_model.h"
#include "screens/statistics/tag_card_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Returns a completed copy stamped with the given completion time.
Todo ticked(Todo todo, const LocalDateTime &at)
{
    todo.isCompleted = true;
    todo.completedAt = at;
    return todo;
}

Todo tagged(Todo todo, const QStringList &tags)
{
    todo.tags = tags;
    return todo;
}

} // namespace

// The completed list and the tags tab are long lists updated in place: a change touches the
// rows it concerns, and what does not concern them (the focus countdown's tick every second,
// the home page's selected day) touches nothing.
class StatisticsModelsTest : public QObject
{
    Q_OBJECT

private:
    struct Store
    {
        // loadTodos runs first, and then the fixture adds "a" and "b" completed on 5 and 6 March
        // and "c" still open.
        Store()
        {
            store.loadTodos();
            store.addTodo(ticked(makeTodo("a", "早起"), LocalDateTime(2025, 3, 5, 7, 0)));
            store.addTodo(ticked(makeTodo("b", "跑步"), LocalDateTime(2025, 3, 6, 18, 0)));
            store.addTodo(makeTodo("c", "读书"));
        }

        // Reads one role from every row as text, so booleans compare as "true"/"false" and
        // integers as digits.
        QStringList column(const QAbstractItemModel &model, int role) const
        {
            QStringList values;
            for (int row = 0; row < model.rowCount(); ++row)
                values.append(model.data(model.index(row, 0), role).toString());
            return values;
        }

        TempDocuments documents;
        // The clock starts at 09:00 on 7 March, after both fixture completions.
        FakeClock clock { LocalDateTime(2025, 3, 7, 9, 0) };
        TodoProvider store { clock, documents.folder() };
    };

private Q_SLOTS:
    void completedListNewestFirst()
    {
        Store s;
        CompletedTodoModel model;
        QAbstractItemModelTester tester(&model);
        model.setStore(&s.store);
        model.componentComplete();
        // "b", completed 6 March, comes before "a", completed 5 March; the open "c" is not listed.
        QCOMPARE(s.column(model, CompletedTodoModel::IdRole), QStringList({ "b", "a" }));
        QCOMPARE(model.countText(), QStringLiteral("2 个"));
        QCOMPARE(s.column(model, CompletedTodoModel::CompletionTextRole),
            QStringList({ "2025-03-06 18:00", "2025-03-05 07:00" }));
    }

    void completedListChangesInPlace()
    {
        Store s;
        CompletedTodoModel model;
        QAbstractItemModelTester tester(&model);
        model.setStore(&s.store);
        model.componentComplete();
        QSignalSpy counted(&model, &CompletedTodoModel::countChanged);
        // The spies are attached after the first fill, so only the later changes are counted.
        ModelSpies spies(&model);

        // A change to one completed to-do changes its row only.
        s.store.updateTodo(copyWith(*s.store.find("a"), { .totalFocusedSeconds = 90 }));
        // One signal in total, a dataChanged on row 1, where "a" sits. 90 focused seconds read as
        // 1 minute 30 seconds.
        QCOMPARE(spies.total(), 1);
        QCOMPARE(spies.changedRows(), QList<int> { 1 });
        QCOMPARE(model.data(model.index(1), CompletedTodoModel::FocusTextRole).toString(),
            QStringLiteral("1分钟30秒"));

        // Ticking another one off inserts it at the top; ticking it back removes it.
        s.clock.set(LocalDateTime(2025, 3, 7, 21, 7));
        s.store.toggleTodoStatus(QStringLiteral("c"), QDate(2025, 3, 7));
        QCOMPARE(ModelSpies::runs(spies.inserted), (QList<QPair<int, int>> { { 0, 0 } }));
        QCOMPARE(s.column(model, CompletedTodoModel::IdRole), QStringList({ "c", "b", "a" }));
        s.store.toggleTodoStatus(QStringLiteral("c"), QDate(2025, 3, 7));
        QCOMPARE(ModelSpies::runs(spies.removed), (QList<QPair<int, int>> { { 0, 0 } }));
        QCOMPARE(spies.reset.count(), 0);
        QCOMPARE(spies.moved.count(), 0);
        // Two countChanged signals, one for 2 to 3 rows and one for 3 to 2.
        QCOMPARE(counted.count(), 2);
    }

    void nothingElseReachesTheLists()
    {
        Store s;
        s.store.addTodo(tagged(makeTodo("d", "写作"), { "工作" }));
        CompletedTodoModel completed;
        TagCardModel cards;
        completed.setStore(&s.store);
        completed.componentComplete();
        cards.setStore(&s.store);
        cards.componentComplete();
        // Card 0 is opened before the spies attach, so the tag model holds entry rows while the
        // unrelated changes run.
        cards.toggle(0);
        ModelSpies completedSpies(&completed);
        ModelSpies cardSpies(&cards);

        s.store.initFocusSession(QStringLiteral("a"), 25);
        s.store.startFocusTimer();
        for (int i = 0; i < 5; ++i)
            s.store.focusTick();
        s.store.setSelectedDate(QDate(2025, 3, 1));
        QCOMPARE(completedSpies.total(), 0);
        QCOMPARE(cardSpies.total(), 0);
    }

    void tagCardsAndUntagged()
    {
        Store s;
        s.store.addTodo(tagged(makeTodo("d", "写作"), { "b" }));
        s.store.addTodo(
            tagged(ticked(makeTodo("e", "开会"), LocalDateTime(2025, 3, 7, 10, 0)), { "b", "c" }));
        s.store.addTags({ "z" });
        TagCardModel model;
        QAbstractItemModelTester tester(&model);
        model.setStore(&s.store);
        model.componentComplete();
        QVERIFY(!model.isEmpty());
        // The named cards come sorted, b, c, z, followed by a last card with an empty tag and kind
        // 1 that gathers the untagged "a", "b" and "c".
        QCOMPARE(s.column(model, TagCardModel::TagRole), QStringList({ "b", "c", "z", "" }));
        QCOMPARE(s.column(model, TagCardModel::KindRole), QStringList({ "0", "0", "0", "1" }));
        // The b card counts "d" and "e", the c card counts only "e", and z counts nothing, because
        // addTags created it without any to-do.
        QCOMPARE(s.column(model, TagCardModel::SummaryTextRole),
            QStringList(
                { "2 个任务 · 0秒", "1 个任务 · 0秒", "0 个任务 · 0秒", "3 个任务 · 0秒" }));
        // Progress is completed over total: "e" is the only completed entry, giving 1/2 for b and
        // 1/1 for c. z shows 0/0 with a ProgressRole of 0.0.
        QCOMPARE(s.column(model, TagCardModel::ProgressTextRole).first(3),
            QStringList({ "1/2", "1/1", "0/0" }));
        QCOMPARE(model.data(model.index(2), TagCardModel::ProgressRole).toDouble(), 0.0);
    }

    void openingAndClosingACard()
    {
        Store s;
        for (const char *id : { "d", "e", "f" })
            s.store.addTodo(tagged(makeTodo(id, id), { "b" }));
        s.store.addTodo(tagged(makeTodo("g", "g"), { "c" }));
        TagCardModel model;
        QAbstractItemModelTester tester(&model);
        model.setStore(&s.store);
        model.componentComplete();
        ModelSpies spies(&model);

        // Opening the b card inserts its three entries as rows 1 to 3 and marks its head row 0 as
        // changed. Entry rows carry a to-do id and card rows an empty one.
        model.toggle(0);
        QCOMPARE(ModelSpies::runs(spies.inserted), (QList<QPair<int, int>> { { 1, 3 } }));
        QCOMPARE(spies.changedRows(), QList<int> { 0 });
        QCOMPARE(
            s.column(model, TagCardModel::TodoIdRole), QStringList({ "", "d", "e", "f", "", "" }));
        // The last entry of the open card ends it, and each closed card is its own last row.
        QCOMPARE(s.column(model, TagCardModel::LastInCardRole),
            QStringList({ "false", "false", "false", "true", "true", "true" }));

        // An entry is no card: toggling it changes nothing.
        model.toggle(2);
        QCOMPARE(spies.inserted.count(), 1);

        model.toggle(0);
        QCOMPARE(ModelSpies::runs(spies.removed), (QList<QPair<int, int>> { { 1, 3 } }));
        QCOMPARE(spies.reset.count(), 0);
        // Closing removes the same run of rows and leaves the three card rows.
        QCOMPARE(model.rowCount(), 3);
    }

    void openCardFollowsItsTag()
    {
        Store s;
        s.store.addTodo(tagged(makeTodo("d", "写作"), { "m" }));
        s.store.addTodo(tagged(makeTodo("e", "开会"), { "m" }));
        TagCardModel model;
        QAbstractItemModelTester tester(&model);
        model.setStore(&s.store);
        model.componentComplete();
        model.toggle(0);
        ModelSpies spies(&model);

        // A new tag sorts in before the open card, which stays open with its entries.
        s.store.addTodo(tagged(makeTodo("f", "买菜"), { "a" }));
        QCOMPARE(s.column(model, TagCardModel::TagRole), QStringList({ "a", "m", "m", "m", "" }));
        QCOMPARE(model.data(model.index(1), TagCardModel::ExpandedRole).toBool(), true);
        QCOMPARE(model.data(model.index(0), TagCardModel::ExpandedRole).toBool(), false);
        QCOMPARE(ModelSpies::runs(spies.inserted), (QList<QPair<int, int>> { { 0, 0 } }));
        QCOMPARE(spies.reset.count(), 0);

        // Ticking an entry of the open card updates that entry and its card's head.
        s.store.toggleTodoStatus(QStringLiteral("e"), QDate(2025, 3, 7));
        // "e" sits at row 3; ticking it changes that row and its card's head at row 1, with no
        // insertions or removals.
        QCOMPARE(spies.changedRows(), (QList<int> { 1, 3 }));
        QCOMPARE(model.data(model.index(1), TagCardModel::ProgressTextRole).toString(),
            QStringLiteral("1/2"));
        QCOMPARE(model.data(model.index(3), TagCardModel::StruckRole).toBool(), true);
    }

    // With no to-dos and no tags, the model has no rows at all, not even the untagged card.
    void emptyTab()
    {
        TempDocuments documents;
        FakeClock clock;
        TodoProvider store { clock, documents.folder() };
        store.loadTodos();
        TagCardModel model;
        QAbstractItemModelTester tester(&model);
        model.setStore(&store);
        model.componentComplete();
        QVERIFY(model.isEmpty());
        QCOMPARE(model.rowCount(), 0);

        QSignalSpy emptiness(&model, &TagCardModel::isEmptyChanged);
        store.addTags({ "工作" });
        QVERIFY(!model.isEmpty());
        // Adding the first tag makes one card and flips isEmpty exactly once.
        QCOMPARE(emptiness.count(), 1);
        QCOMPARE(model.rowCount(), 1);
    }
};

QTEST_GUILESS_MAIN(StatisticsModelsTest)
#include "tst_statistics_models.moc"
