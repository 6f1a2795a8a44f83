/*
 * Drives the kanban label list and the colour chooser through table-driven cases, each watched by
 * a QAbstractItemModelTester that fails the running test on any broken model contract. Each data
 * row holds a step, stored as a std::function, that acts on the store or the chooser, together
 * with the result expected from the model's roles. The label test first checks the three labels a
 * TestBoard starts with and then runs the step. The chooser test starts on the column palette with
 * no colour, runs the step, and checks which rows carry the marked role.
 */
#include "test_board.h"

#include "screens/kanban/color_chooser_model.h"
#include "screens/kanban/kanban_label_model.h"
#include "screens/kanban/rules/kanban_colors.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <functional>

using LabelStep = std::function<void(KanbanProvider &)>;
using ChooserStep = std::function<void(ColorChooserModel &)>;
// These declarations let QTest::addColumn and QFETCH carry the step lambdas as column values;
// without them the data tables could not hold std::function.
Q_DECLARE_METATYPE(LabelStep)
Q_DECLARE_METATYPE(ChooserStep)

namespace {

// Makes each tester report a broken model contract as a failure of the current test function.
constexpr auto kReportToQtTest = QAbstractItemModelTester::FailureReportingMode::QtTest;

// Reads NameRole row by row, so a comparison checks the order as well as the names; an empty model
// gives an empty list.
QStringList namesOf(const KanbanLabelModel &labels)
{
    QStringList names;
    for (int row = 0; row < labels.rowCount(); ++row)
        names.append(labels.data(labels.index(row), KanbanLabelModel::NameRole).toString());
    return names;
}

// Collects the rows whose MarkedRole is true. The expected lists hold at most one row, and an
// empty list means no swatch is marked.
QList<int> markedRows(const ColorChooserModel &chooser)
{
    QList<int> rows;
    for (int row = 0; row < chooser.rowCount(); ++row) {
        if (chooser.data(chooser.index(row), ColorChooserModel::MarkedRole).toBool())
            rows.append(row);
    }
    return rows;
}

} // namespace

// The label manager's and the colour pickers' lists, watched by the model tester through
// every change the board or the user makes, so that each signal they send agrees with their
// rows.
class KanbanSheetModelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labelsFollowTheBoard_data()
    {
        QTest::addColumn<LabelStep>("step");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("a label added goes last")
            << LabelStep([](KanbanProvider &s) { s.addLabel("新的", 0xFF22C55E); })
            << QStringList { "功能", "Bug", "优化", "新的" };
        QTest::newRow("a label renamed keeps its place")
            << LabelStep([](KanbanProvider &s) { s.updateLabel("bug", "缺陷", 0xFFEF4444); })
            << QStringList { "功能", "缺陷", "优化" };
        QTest::newRow("a label deleted leaves the others")
            << LabelStep([](KanbanProvider &s) { s.deleteLabel("bug"); })
            << QStringList { "功能", "优化" };
        // Deletes all three ids one after another, so the model must follow removals down to zero
        // rows.
        QTest::newRow("every label deleted") << LabelStep([](KanbanProvider &s) {
            for (const QString &id : QStringList { "feature", "bug", "polish" })
                s.deleteLabel(id);
        }) << QStringList {};
    }

    void labelsFollowTheBoard()
    {
        QFETCH(LabelStep, step);
        QFETCH(QStringList, names);
        TestBoard board;
        KanbanProvider &store = board.store;
        KanbanLabelModel labels;
        // The tester is attached before setStore and componentComplete, so it also watches the
        // model's first fill.
        QAbstractItemModelTester tester(&labels, kReportToQtTest);
        labels.setStore(&store);
        labels.componentComplete();
        // Baseline for every row: the board's three labels in order. The expected lists are built
        // from it, for example with "新的" appended as the fourth.
        QCOMPARE(namesOf(labels), QStringList({ "功能", "Bug", "优化" }));

        step(store);
        QCOMPARE(namesOf(labels), names);
        // count() must agree with the number of rows the names were read from.
        QCOMPARE(labels.count(), names.size());
    }

    void chooserMarksOneSwatch_data()
    {
        QTest::addColumn<ChooserStep>("step");
        QTest::addColumn<QList<int>>("marked");

        QTest::newRow("started on no colour")
            << ChooserStep([](ColorChooserModel &) {}) << QList<int> { 0 };
        QTest::newRow("a swatch picked")
            << ChooserStep([](ColorChooserModel &c) { c.pick(3); }) << QList<int> { 3 };
        QTest::newRow("picked twice") << ChooserStep([](ColorChooserModel &c) {
            c.pick(3);
            c.pick(5);
        }) << QList<int> { 5 };
        // A swatch is picked, the mode is switched, and the red component is set to 0.123. That
        // colour is expected to match no swatch, so nothing is marked.
        QTest::newRow("a mixed colour marks none") << ChooserStep([](ColorChooserModel &c) {
            c.pick(3);
            c.toggleMode();
            c.setRed(0.123);
        }) << QList<int> {};
        QTest::newRow("another palette") << ChooserStep([](ColorChooserModel &c) {
            // Restarting on the label palette with its entry at index 2 as the current colour
            // moves the mark to row 2.
            c.start(kanban_colors::labelPalette(), kanban_colors::labelPalette().at(2));
        }) << QList<int> { 2 };
    }

    void chooserMarksOneSwatch()
    {
        QFETCH(ChooserStep, step);
        QFETCH(QList<int>, marked);
        ColorChooserModel chooser;
        QAbstractItemModelTester tester(&chooser, kReportToQtTest);
        // Every row starts from the column palette with no current colour before its step runs.
        chooser.start(kanban_colors::columnPalette(), std::nullopt);

        step(chooser);
        QCOMPARE(markedRows(chooser), marked);
    }
};

QTEST_GUILESS_MAIN(KanbanSheetModelsTest)
#include "tst_kanban_sheet_models.moc"
