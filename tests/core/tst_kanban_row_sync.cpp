/*
 * Checks that row_sync::steps turns one id list into another through remove, insert and move
 * steps. Each step's index is taken against the list as it stands after the steps before it. The
 * helper applied replays the steps on a copy and fills inserts from the target. The table cases
 * pin the exact steps, while the exhaustive and random tests check only the end list and the
 * number of moves.
 */
#include "screens/kanban/rules/row_sync.h"

#include <QRandomGenerator>
#include <QTest>

using row_sync::Step;

namespace {

// Inserts copy the target's content at step.to, so an insert index is also the row's final place.
// Removes read only from and inserts only to, which is why the table cases leave -1 in the unused
// place.
QStringList applied(QStringList rows, const QList<Step> &steps, const QStringList &target)
{
    for (const Step &step : steps) {
        switch (step.kind) {
        case Step::Kind::remove:
            rows.removeAt(step.from);
            break;
        case Step::Kind::insert:
            rows.insert(step.to, target.at(step.to));
            break;
        case Step::Kind::move:
            rows.move(step.from, step.to);
            break;
        }
    }
    return rows;
}

qsizetype countOf(const QList<Step> &steps, Step::Kind kind)
{
    return std::count_if(
        steps.cbegin(), steps.cend(), [kind](const Step &step) { return step.kind == kind; });
}

// Splits text into one-character ids, so "ABCD" gives A, B, C, D and an empty string gives an
// empty list.
QStringList letters(const QString &text)
{
    QStringList ids;
    for (const QChar c : text)
        ids.append(QString(c));
    return ids;
}

} // namespace

class TestKanbanRowSync : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void steps_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QList<Step>>("steps");
        QTest::newRow("unchanged") << "ABCD"
                                   << "ABCD" << QList<Step> {};
        QTest::newRow("one down two places is one move")
            << "ABCD"
            << "BCAD" << QList<Step> { { Step::Kind::move, 0, 2 } };
        QTest::newRow("one up to the top is one move")
            << "ABCD"
            << "DABC" << QList<Step> { { Step::Kind::move, 3, 0 } };
        QTest::newRow("leaving and arriving")
            << "ABC"
            << "AXC" << QList<Step> { { Step::Kind::remove, 1 }, { Step::Kind::insert, -1, 1 } };
        QTest::newRow("from empty")
            << ""
            << "AB" << QList<Step> { { Step::Kind::insert, -1, 0 }, { Step::Kind::insert, -1, 1 } };
    }

    void steps()
    {
        QFETCH(QString, current);
        QFETCH(QString, target);
        QFETCH(QList<Step>, steps);
        QCOMPARE(row_sync::steps(letters(current), letters(target)), steps);
    }

    // Any one row taken out and put in elsewhere is exactly one move.
    void everySingleMoveIsOneStep()
    {
        const QStringList rows = letters(QStringLiteral("ABCDEFG"));
        for (qsizetype from = 0; from < rows.size(); ++from) {
            for (qsizetype to = 0; to < rows.size(); ++to) {
                QStringList target = rows;
                target.move(from, to);
                const QList<Step> steps = row_sync::steps(rows, target);
                // Of the 49 pairs, the seven with from equal to to leave the list as it is and
                // need no step.
                QCOMPARE(steps.size(), from == to ? 0 : 1);
                QCOMPARE(applied(rows, steps, target), target);
            }
        }
    }

    // Shuffles with rows leaving and arriving always end at the target.
    void randomChangesReachTheTarget()
    {
        // A fixed seed makes the 500 rounds the same on every run.
        QRandomGenerator random(7);
        for (int round = 0; round < 500; ++round) {
            QStringList current;
            QStringList target;
            for (int id = 0; id < 12; ++id) {
                // Fate 0 puts the id only in the target, fate 1 only in current, and 2 or 3 in
                // both, so every round mixes arrivals, departures and shared rows.
                const quint32 fate = random.bounded(4);
                if (fate != 0)
                    current.append(QString::number(id));
                if (fate != 1)
                    target.append(QString::number(id));
            }
            std::shuffle(current.begin(), current.end(), random);
            std::shuffle(target.begin(), target.end(), random);
            const QList<Step> steps = row_sync::steps(current, target);
            QCOMPARE(applied(current, steps, target), target);
            // At most size minus one moves: 9 target rows allow no more than 8. An empty target
            // gives qMax 1, so no move at all.
            QVERIFY(countOf(steps, Step::Kind::move) < qMax<qsizetype>(1, target.size()));
        }
    }
};

QTEST_GUILESS_MAIN(TestKanbanRowSync)

#include "tst_kanban_row_sync.moc"
