/*
 * Checks the three-way merge rules. decide() picks a side and a conflict flag from how each side
 * changed one record, merge() applies that to whole lists keyed by id, and
 * kanban_merge::mergeBoards applies it to a board's own fields and lists. Records here are Note
 * pairs parsed from "id:text" strings. Where both sides changed a record differently, ours is kept
 * and a conflict is reported.
 */
#include "models/kanban_merge.h"
#include "models/three_way_merge.h"

#include <QTest>

using three_way_merge::Decision;
using three_way_merge::Side;
using three_way_merge::Take;

Q_DECLARE_METATYPE(Side)
Q_DECLARE_METATYPE(Take)

namespace {

// A record written "id:text".
struct Note
{
    QString id;
    QString text;
    friend bool operator==(const Note &, const Note &) = default;
};

// The id is the text before the first colon, and everything after it, colons included, is the
// text.
QList<Note> notes(const QStringList &lines)
{
    QList<Note> list;
    for (const QString &line : lines)
        list.append({ line.section(QLatin1Char(':'), 0, 0), line.section(QLatin1Char(':'), 1) });
    return list;
}

// Inverse of notes(), so merge results compare as plain string lists.
QStringList lines(const QList<Note> &list)
{
    QStringList result;
    for (const Note &note : list)
        result.append(note.id + QLatin1Char(':') + note.text);
    return result;
}

// Used for every created and updated time, so only the edited fields differ between base, ours and
// theirs.
const LocalDateTime kMade(2025, 3, 1, 8, 0);

KanbanBoard board()
{
    return { .id = QStringLiteral("board"),
        .name = QStringLiteral("我的看板"),
        .columns = { { .id = QStringLiteral("todo"), .name = QStringLiteral("待办"), .order = 0 },
            { .id = QStringLiteral("done"), .name = QStringLiteral("已完成"), .order = 1 } },
        .tasks = { { .id = QStringLiteral("t1"),
                       .columnId = QStringLiteral("todo"),
                       .title = QStringLiteral("写报告"),
                       .createdAt = kMade,
                       .updatedAt = kMade },
            { .id = QStringLiteral("t2"),
                .columnId = QStringLiteral("todo"),
                .title = QStringLiteral("买菜"),
                .order = 1,
                .createdAt = kMade,
                .updatedAt = kMade } },
        .labels = { { .id = QStringLiteral("bug"),
            .name = QStringLiteral("Bug"),
            .colorValue = 0xFFEF4444 } },
        .createdAt = kMade };
}

} // namespace

class ThreeWayMergeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One row for each thing that can become of a record on either side.
    void decide_data()
    {
        QTest::addColumn<Side>("here");
        QTest::addColumn<Side>("outside");
        // Tells decide() whether the two sides' records are equal, which separates an alike change
        // from a conflicting one.
        QTest::addColumn<bool>("same");
        QTest::addColumn<Take>("take");
        QTest::addColumn<bool>("conflict");
        QTest::newRow("changed nowhere: ours")
            << Side::unchanged << Side::unchanged << true << Take::ours << false;
        QTest::newRow("changed only outside: theirs")
            << Side::unchanged << Side::changed << false << Take::theirs << false;
        QTest::newRow("deleted outside, not changed here: gone")
            << Side::unchanged << Side::deleted << false << Take::neither << false;
        QTest::newRow("changed only here: ours")
            << Side::changed << Side::unchanged << false << Take::ours << false;
        QTest::newRow("changed alike on both sides: ours, no conflict")
            << Side::changed << Side::changed << true << Take::ours << false;
        // The conflict flag is reported alongside the choice, and ours is still taken.
        QTest::newRow("changed differently on both sides: ours, conflict")
            << Side::changed << Side::changed << false << Take::ours << true;
        QTest::newRow("changed here, deleted outside: ours, conflict")
            << Side::changed << Side::deleted << false << Take::ours << true;
        QTest::newRow("deleted here, not changed outside: gone")
            << Side::deleted << Side::unchanged << false << Take::neither << false;
        // A deletion here beats a change outside, and it is still reported as a conflict.
        QTest::newRow("deleted here, changed outside: gone, conflict")
            << Side::deleted << Side::changed << false << Take::neither << true;
        QTest::newRow("deleted on both sides: gone")
            << Side::deleted << Side::deleted << false << Take::neither << false;
        QTest::newRow("added here: ours")
            << Side::added << Side::absent << false << Take::ours << false;
        QTest::newRow("added outside: theirs")
            << Side::absent << Side::added << false << Take::theirs << false;
        QTest::newRow("added alike on both sides: ours, no conflict")
            << Side::added << Side::added << true << Take::ours << false;
        QTest::newRow("added differently on both sides: ours, conflict")
            << Side::added << Side::added << false << Take::ours << true;
    }

    void decide()
    {
        QFETCH(Side, here);
        QFETCH(Side, outside);
        QFETCH(bool, same);
        QFETCH(Take, take);
        QFETCH(bool, conflict);
        QCOMPARE(three_way_merge::decide(here, outside, same), (Decision { take, conflict }));
    }

    void merge_data()
    {
        QTest::addColumn<QStringList>("base");
        QTest::addColumn<QStringList>("ours");
        QTest::addColumn<QStringList>("theirs");
        QTest::addColumn<QStringList>("merged");
        QTest::addColumn<bool>("conflict");
        // With ours equal to base, the result is theirs exactly: its new order, its change to c,
        // the loss of b and the new d.
        QTest::newRow("nothing changed here: theirs as it stands, in its order")
            << QStringList { "a:1", "b:1", "c:1" } << QStringList { "a:1", "b:1", "c:1" }
            << QStringList { "c:2", "a:1", "d:1" } << QStringList { "c:2", "a:1", "d:1" } << false;
        // Merged order is theirs' records in theirs' order, then records only ours has (new) at
        // the end. c was deleted outside and untouched here, so it is gone.
        QTest::newRow("each side changed its own records")
            << QStringList { "a:1", "b:1", "c:1", "d:1" }
            << QStringList { "a:here", "b:1", "c:1", "d:1", "new:here" }
            << QStringList { "a:1", "b:outside", "d:1", "x:outside" }
            << QStringList { "a:here", "b:outside", "d:1", "x:outside", "new:here" } << false;
        QTest::newRow("a record changed on both sides keeps ours")
            << QStringList { "a:1", "b:1" } << QStringList { "a:here", "b:1" }
            << QStringList { "a:outside", "b:1" } << QStringList { "a:here", "b:1" } << true;
        // a survives only in ours, so it is placed after theirs' records.
        QTest::newRow("a record deleted outside and changed here stays, after theirs")
            << QStringList { "a:1", "b:1" } << QStringList { "a:here", "b:1" }
            << QStringList { "b:1" } << QStringList { "b:1", "a:here" } << true;
        // c:here is ours' own addition and is kept, while a is dropped despite theirs' change.
        QTest::newRow("a record deleted here and changed outside stays deleted")
            << QStringList { "a:1", "b:1" } << QStringList { "b:1", "c:here" }
            << QStringList { "a:outside", "b:1" } << QStringList { "b:1", "c:here" } << true;
        // Going by the row name, the second a record in each list is the one compared, so a:2
        // matches in all three and no conflict arises. Theirs' records then pass through as they
        // stand, with b:here added.
        QTest::newRow("an id held twice keeps its second record")
            << QStringList { "a:1", "a:2" } << QStringList { "a:1", "a:2", "b:here" }
            << QStringList { "a:outside", "a:2" } << QStringList { "a:outside", "a:2", "b:here" }
            << false;
    }

    void merge()
    {
        QFETCH(QStringList, base);
        QFETCH(QStringList, ours);
        QFETCH(QStringList, theirs);
        QFETCH(QStringList, merged);
        QFETCH(bool, conflict);
        const auto result = three_way_merge::merge(
            notes(base), notes(ours), notes(theirs), [](const Note &note) { return note.id; });
        QCOMPARE(lines(result.records), merged);
        QCOMPARE(result.conflict, conflict);
    }

    // The board's own fields, each of its lists and each record in them merge apart.
    void boardsMergeRecordByRecord()
    {
        const KanbanBoard base = board();
        // Ours renames t1 and adds a column, while theirs sets a background, archives t2 and
        // removes the only label. Each edit touches a different field or record, so all of them
        // combine without conflict.
        KanbanBoard ours = base;
        ours.tasks[0].title = QStringLiteral("写周报");
        ours.columns.append(
            { .id = QStringLiteral("doing"), .name = QStringLiteral("进行中"), .order = 2 });
        KanbanBoard theirs = base;
        theirs.backgroundColor = 0xFF10B981;
        theirs.tasks[1].isArchived = true;
        theirs.labels.removeFirst();

        const kanban_merge::Merged merged = kanban_merge::mergeBoards(base, ours, theirs);
        QVERIFY(!merged.conflict);
        // Expected result: theirs, with ours' task title and column list laid over it.
        KanbanBoard expected = theirs;
        expected.tasks[0].title = QStringLiteral("写周报");
        expected.columns = ours.columns;
        QVERIFY(merged.board == expected);

        // The same task changed on both sides keeps ours and is a conflict.
        theirs.tasks[0].title = QStringLiteral("写月报");
        const kanban_merge::Merged both = kanban_merge::mergeBoards(base, ours, theirs);
        QVERIFY(both.conflict);
        QCOMPARE(both.board.tasks.at(0).title, QStringLiteral("写周报"));
        // So does the board's own colour.
        ours.backgroundColor = 0xFF3B82F6;
        // Theirs' title goes back to base, so the only clash left is the background, where the two
        // sides set different values.
        theirs.tasks[0].title = base.tasks[0].title;
        const kanban_merge::Merged colours = kanban_merge::mergeBoards(base, ours, theirs);
        QVERIFY(colours.conflict);
        QCOMPARE(colours.board.backgroundColor, std::optional<ColorValue>(0xFF3B82F6));
    }
};

QTEST_GUILESS_MAIN(ThreeWayMergeTest)
#include "tst_three_way_merge.moc"
