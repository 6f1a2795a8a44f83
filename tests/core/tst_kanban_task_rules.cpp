/*
 * Runs table-driven checks of the kanban rule helpers that hold no UI. They cover due and archive
 * wording against a fixed today, chip colours and text contrast, the task and label forms from
 * start to saved result, date picker bounds and the drag of a bottom sheet. Most tests build a
 * form state with start, alter it through the color_chooser functions, then call newTask,
 * editedTask or labelEdit. Those calls return nothing when the mode or a blank title refuses the
 * save. sourceTask supplies one fully filled, archived task that names an unknown label, so copy
 * and edit can be checked field by field.
 */
#include "screens/kanban/rules/kanban_colors.h"
#include "screens/kanban/rules/kanban_dates.h"
#include "screens/kanban/rules/label_form.h"
#include "screens/kanban/rules/sheet_drag.h"
#include "screens/kanban/rules/task_form.h"
#include "screens/kanban/rules/task_rows.h"

#include <QTest>

#include <ctime>

using kanban_dates::DueState;
using task_form::Mode;

// The metatype declarations let Mode and LocalDateTime be data-table columns and QFETCH targets.
Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(LocalDateTime)

namespace {

// Every date case is measured from this fixed today, so each offset yields the same expected text
// on any day the tests run.
const QDate kToday(2025, 3, 7);
// Surface the tints are blended over in the colour tests.
constexpr ColorValue kSurface = 0xFFFFFFFF;
// In the column palette: a pale blue, and 0xFF78909C, its last.
constexpr qsizetype kGreySwatch = 18;

KanbanTask sourceTask()
{
    // Every field is set, including the archive fields and the unknown label id gone, so a
    // whole-task compare shows any field that copy or edit drops or alters.
    return { .id = QStringLiteral("t1"),
        .columnId = QStringLiteral("doing"),
        .title = QStringLiteral("写周报"),
        .description = QStringLiteral("周五前"),
        .priority = TaskPriority::high,
        .labelIds = { QStringLiteral("l1"), QStringLiteral("gone") },
        .order = 4,
        .createdAt = LocalDateTime(2025, 3, 1, 8, 0),
        .updatedAt = LocalDateTime(2025, 3, 2, 8, 0),
        .backgroundColor = 0xFF123456,
        .dueDate = LocalDateTime(2025, 3, 9),
        .isArchived = true,
        .archivedAt = LocalDateTime(2025, 3, 3, 9, 0),
        .archivedFromColumnId = QStringLiteral("todo") };
}

} // namespace

class TestKanbanTaskRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dueDate_data()
    {
        // Soon covers offsets 0 to 2, Overdue every negative offset and Later 3 onward. The text
        // is relative within seven days either way and a month/day date beyond that, never with a
        // year, as the 300-day row shows.
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("text");
        QTest::addColumn<DueState>("state");
        QTest::newRow("today") << 0 << "今天" << DueState::Soon;
        QTest::newRow("tomorrow") << 1 << "明天" << DueState::Soon;
        QTest::newRow("yesterday is overdue") << -1 << "昨天" << DueState::Overdue;
        QTest::newRow("two days ahead is still soon") << 2 << "2天后" << DueState::Soon;
        QTest::newRow("three days ahead is later") << 3 << "3天后" << DueState::Later;
        QTest::newRow("a week ahead") << 7 << "7天后" << DueState::Later;
        QTest::newRow("beyond a week: the bare date") << 8 << "3/15" << DueState::Later;
        QTest::newRow("a week ago") << -7 << "7天前" << DueState::Overdue;
        QTest::newRow("ten days ago: the bare date") << -10 << "2/25" << DueState::Overdue;
        QTest::newRow("across the year: no year") << 300 << "1/1" << DueState::Later;
    }

    void dueDate()
    {
        QFETCH(int, offset);
        QFETCH(QString, text);
        QFETCH(DueState, state);
        const QDate due = kToday.addDays(offset);
        QCOMPARE(kanban_dates::dueDateText(kToday, due), text);
        QCOMPARE(kanban_dates::dueState(kToday, due), state);
    }

    void archiveDate_data()
    {
        // A time is shown only today and yesterday, zero-padded. Three to seven days back give a
        // day count and older ones a full year/month/day without padding. An archive time after
        // today yields a negative count rather than a text of its own.
        QTest::addColumn<LocalDateTime>("archivedAt");
        QTest::addColumn<QString>("text");
        QTest::newRow("today, hour padded") << LocalDateTime(2025, 3, 7, 8, 5) << "今天 08:05";
        QTest::newRow("yesterday just before midnight")
            << LocalDateTime(2025, 3, 6, 23, 59) << "昨天 23:59";
        QTest::newRow("three days ago") << LocalDateTime(2025, 3, 4, 12, 0) << "3天前";
        QTest::newRow("seven days ago") << LocalDateTime(2025, 2, 28, 12, 0) << "7天前";
        QTest::newRow("ten days ago, no leading zeros")
            << LocalDateTime(2025, 2, 25, 12, 0) << "2025/2/25";
        QTest::newRow("a clock set back gives a negative n")
            << LocalDateTime(2025, 3, 9, 12, 0) << "-2天前";
    }

    void archiveDate()
    {
        QFETCH(LocalDateTime, archivedAt);
        QFETCH(QString, text);
        QCOMPARE(kanban_dates::archiveDateText(kToday, archivedAt), text);
    }

    // Days are calendar days: the 23-hour day of a spring-forward night counts as one.
    void daysCountAcrossDaylightSaving()
    {
        // The current TZ is kept so it can be put back at the end. tzset makes the C library read
        // the changed variable before the date helpers run.
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "America/New_York");
        tzset();
        const QDate sunday(2025, 3, 9);
        // All three checks span the changed night, the last through archive wording rather than
        // due wording.
        QCOMPARE(kanban_dates::dueDateText(sunday, QDate(2025, 3, 10)), QStringLiteral("明天"));
        QCOMPARE(kanban_dates::dueDateText(sunday, QDate(2025, 3, 16)), QStringLiteral("7天后"));
        QCOMPARE(
            kanban_dates::archiveDateText(QDate(2025, 3, 10), LocalDateTime(2025, 3, 9, 10, 0)),
            QStringLiteral("昨天 10:00"));
        qputenv("TZ", zone);
        tzset();
    }

    // Every label colour is dark: its full fill takes white text, and its pale tints, which
    // are nearly white, take near-black.
    void chipTextOnEveryLabelColour()
    {
        for (const kanban_colors::Swatch &swatch : kanban_colors::labelPalette()) {
            // The hex value names the swatch in any failure message.
            const QString name = QString::number(*swatch, 16);
            // Strengths 1.0, 0.3 and 0.2 give the full fill and two pale tints of the same swatch.
            QVERIFY2(kanban_colors::isTintDark(*swatch, 1.0, kSurface), qPrintable(name));
            QVERIFY2(!kanban_colors::isTintDark(*swatch, 0.3, kSurface), qPrintable(name));
            QVERIFY2(!kanban_colors::isTintDark(*swatch, 0.2, kSurface), qPrintable(name));
        }
        // A colour outside the palette can be light at full strength, so the check does not pass
        // merely because every answer is dark.
        QVERIFY(!kanban_colors::isTintDark(0xFF90CAF9, 1.0, kSurface));
        // Pins the blend itself: a zero source at strength 0.2 over the surface gives 0xCC in each
        // colour channel.
        QCOMPARE(kanban_colors::tintOver(0xFF000000, 0.2, kSurface), ColorValue(0xFFCCCCCC));
    }

    void labelChipsSkipUnknownIds()
    {
        const task_rows::LabelsById labels = task_rows::labelsById({
            { .id = "l1", .name = "功能", .colorValue = 0xFF3B82F6 },
            { .id = "l2", .name = "浅色", .colorValue = 0xFF90CAF9 },
        });
        const QList<task_rows::LabelChip> chips
            = task_rows::labelChips({ "l2", "gone", "l1" }, labels, 1.0, kSurface);
        QCOMPARE(chips.size(), 2);
        QCOMPARE(chips.at(0).name, QStringLiteral("浅色"));
        QVERIFY(!chips.at(0).whiteText);
        // The colour comes out as lower-case #aarrggbb text.
        QCOMPARE(chips.at(1).color, QStringLiteral("#ff3b82f6"));
        QVERIFY(chips.at(1).whiteText);
    }

    void modes_data()
    {
        QTest::addColumn<bool>("toEdit");
        QTest::addColumn<bool>("toCopy");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("editing");
        QTest::newRow("no task: create") << false << false << Mode::create << false;
        QTest::newRow("a task to edit") << true << false << Mode::edit << true;
        QTest::newRow("a task to copy") << false << true << Mode::copy << false;
    }

    void modes()
    {
        QFETCH(bool, toEdit);
        QFETCH(bool, toCopy);
        QFETCH(Mode, mode);
        QFETCH(bool, editing);
        // Edit mode is chosen only when there is a task to edit; a copy counts as not editing.
        QCOMPARE(task_form::modeOf(toEdit, toCopy), mode);
        QCOMPARE(task_form::isEditing(mode), editing);
    }

    void startingTable()
    {
        // A blank create state has medium priority, no labels, no due date and no colour. It opens
        // in palette mode with the red slider at its midpoint 0.5.
        const task_form::State blank = task_form::start(Mode::create, "todo", std::nullopt);
        QCOMPARE(blank.priority, TaskPriority::medium);
        QVERIFY(blank.labelIds.isEmpty());
        QVERIFY(!blank.dueDate);
        QVERIFY(!blank.chooser.selected);
        QVERIFY(!blank.chooser.customMode);
        QCOMPARE(blank.chooser.red, 0.5);

        // Copy takes priority, labels (unknown ids included), due date and colour from the source.
        const task_form::State copy = task_form::start(Mode::copy, "todo", sourceTask());
        QCOMPARE(copy.priority, TaskPriority::high);
        QCOMPARE(copy.labelIds, QStringList({ "l1", "gone" }));
        QCOMPARE(copy.dueDate, LocalDateTime(2025, 3, 9));
        QCOMPARE(copy.chooser.selected, kanban_colors::Swatch(0xFF123456));
        // A colour outside the palette opens the chooser in custom mode with the sliders set from
        // it, so green reads back as the byte 0x34 of 0xFF123456.
        QVERIFY2(copy.chooser.customMode, "the colour is not in the palette");
        QCOMPARE(kanban_colors::channelByte(copy.chooser.green), 0x34);
    }

    void labelOrder()
    {
        QStringList ids { "gone", "a" };
        // Toggling appends an absent id at the end and removes a present one, so re-adding a puts
        // it after b. The unknown id gone stays in place throughout.
        ids = task_form::toggleLabel(ids, "b");
        QCOMPARE(ids, QStringList({ "gone", "a", "b" }));
        ids = task_form::toggleLabel(ids, "a");
        QCOMPARE(ids, QStringList({ "gone", "b" }));
        ids = task_form::toggleLabel(ids, "a");
        QCOMPARE(ids, QStringList({ "gone", "b", "a" }));
    }

    // Edit keeps what the dialog does not show; the colour and due date go when cleared.
    void editKeepsTheUnshownFields()
    {
        task_form::State state = task_form::start(Mode::edit, "doing", sourceTask());
        // Picking swatch 0 from this custom-mode start ends with no background colour, as the
        // expected task shows.
        state.chooser = color_chooser::pick(state.chooser, 0);
        state.dueDate.reset();
        state.priority = TaskPriority::urgent;
        const std::optional<KanbanTask> edited
            = task_form::editedTask(state, QStringLiteral("  新标题 "), QStringLiteral(" 说明\n"));
        QVERIFY(edited);
        // Everything else must come back unchanged: id, column, order, creation and update times,
        // and the archive fields.
        KanbanTask expected = sourceTask();
        expected.title = QStringLiteral("新标题");
        expected.description = QStringLiteral("说明");
        expected.priority = TaskPriority::urgent;
        expected.backgroundColor.reset();
        expected.dueDate.reset();
        QCOMPARE(*edited, expected);
        // newTask refuses an edit-mode state.
        QVERIFY(!task_form::newTask(state, "新标题", {}));
    }

    void createAndCopyAddANewTask()
    {
        task_form::State state = task_form::start(Mode::copy, "todo", sourceTask());
        state.chooser = color_chooser::pick(state.chooser, kGreySwatch);
        const std::optional<task_form::NewTask> copy
            = task_form::newTask(state, "写周报", "周五前");
        QVERIFY(copy);
        QCOMPARE(*copy,
            (task_form::NewTask { .columnId = "todo",
                .title = "写周报",
                .description = "周五前",
                .priority = TaskPriority::high,
                .labelIds = { "l1", "gone" },
                .color = 0xFF78909C,
                .dueDate = LocalDateTime(2025, 3, 9) }));
        // editedTask refuses a copy-mode state.
        QVERIFY(!task_form::editedTask(state, "写周报", {}));

        task_form::State created = task_form::start(Mode::create, "todo", std::nullopt);
        // In custom mode with only red set to 1, the other channels stay at 0.5, giving 0x80
        // beside red 0xFF.
        created.chooser = color_chooser::toggleMode(created.chooser);
        created.chooser
            = color_chooser::setChannel(created.chooser, color_chooser::Channel::red, 1);
        QCOMPARE(task_form::newTask(created, "新", {})->color, ColorValue(0xFFFF8080));
    }

    void blankTitleIsRefused()
    {
        // Tab and the ideographic space U+3000 are trimmed away too, leaving an empty title.
        const QString blank = QStringLiteral(" \u3000\t");
        QVERIFY(!task_form::newTask(task_form::start(Mode::create, "todo", {}), blank, "x"));
        QVERIFY(
            !task_form::editedTask(task_form::start(Mode::edit, "todo", sourceTask()), blank, {}));
    }

    void pickerRange_data()
    {
        QTest::addColumn<QDate>("due");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        // Without a due date the range runs from 365 days before today to 1825 after. A due date
        // outside that range moves only the nearer bound, exactly onto the due date.
        QTest::newRow("no due date") << QDate() << kToday.addDays(-365) << kToday.addDays(1825);
        QTest::newRow("inside the range")
            << kToday.addDays(10) << kToday.addDays(-365) << kToday.addDays(1825);
        QTest::newRow("two years back widens the start")
            << QDate(2023, 1, 1) << QDate(2023, 1, 1) << kToday.addDays(1825);
        QTest::newRow("ten years ahead widens the end")
            << QDate(2035, 6, 1) << kToday.addDays(-365) << QDate(2035, 6, 1);
    }

    void pickerRange()
    {
        QFETCH(QDate, due);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        const task_form::PickerRange range
            = task_form::pickerRange(kToday, due.isValid() ? std::optional(due) : std::nullopt);
        QCOMPARE(range, (task_form::PickerRange { first, last }));
    }

    void labelEditorStarts_data()
    {
        // A palette colour opens in palette mode and any other colour in custom mode. Either way
        // that colour is the selection and the current value.
        QTest::addColumn<ColorValue>("color");
        QTest::addColumn<bool>("custom");
        QTest::newRow("a palette colour") << ColorValue(0xFF7C2D12) << false;
        QTest::newRow("outside the 30") << ColorValue(0xFF90CAF9) << true;
    }

    void labelEditorStarts()
    {
        QFETCH(ColorValue, color);
        QFETCH(bool, custom);
        const color_chooser::State state
            = label_form::start(TaskLabel { .id = "l", .name = "标签", .colorValue = color });
        QCOMPARE(state.customMode, custom);
        QCOMPARE(state.selected, kanban_colors::Swatch(color));
        QCOMPARE(color_chooser::currentColorValue(state), kanban_colors::Swatch(color));
    }

    void newLabelStartsOnTheFirstPaletteColour()
    {
        const color_chooser::State state = label_form::start(std::nullopt);
        QVERIFY(!state.customMode);
        // A new label marks swatch 0, and saving returns that swatch's value with the name
        // trimmed.
        QVERIFY(color_chooser::isMarked(state, 0));
        QCOMPARE(label_form::labelEdit("  新标签 ", state),
            (label_form::LabelEdit { "新标签", 0xFF3B82F6 }));
    }

    // Custom mode with moved sliders, then back to the palette: the palette colour is saved.
    void labelEditorSavesThePaletteColourAfterCustomMode()
    {
        color_chooser::State state = label_form::start(std::nullopt);
        // Swatch 4 is taken into the sliders on entering custom mode: setting red to 0 keeps its
        // green and blue bytes, 5C and F6.
        state = color_chooser::pick(state, 4);
        state = color_chooser::toggleMode(state);
        state = color_chooser::setChannel(state, color_chooser::Channel::red, 0);
        QCOMPARE(label_form::labelEdit("x", state)->color, ColorValue(0xFF005CF6));
        // Back in palette mode the slider edit is dropped and the swatch 4 value is saved; a blank
        // name is refused.
        state = color_chooser::toggleMode(state);
        QCOMPARE(label_form::labelEdit("x", state)->color, ColorValue(0xFF8B5CF6));
        QVERIFY(!label_form::labelEdit(" ", state));
    }

    void sliderTints_data()
    {
        // Only the three exact channel names get their own tint; every other name falls back to
        // Primary.
        QTest::addColumn<QString>("name");
        QTest::addColumn<label_form::SliderTint>("tint");
        QTest::newRow("red") << "红色" << label_form::SliderTint::Red;
        QTest::newRow("green") << "绿色" << label_form::SliderTint::Green;
        QTest::newRow("blue") << "蓝色" << label_form::SliderTint::Blue;
        QTest::newRow("any other name") << "透明度" << label_form::SliderTint::Primary;
    }

    void sliderTints()
    {
        QFETCH(QString, name);
        QFETCH(label_form::SliderTint, tint);
        QCOMPARE(label_form::sliderTint(name), tint);
    }

    // A panel of range 40–90 % in a window that grants it 1000 pixels, opened at 600.
    void sheetDrag_data()
    {
        QTest::addColumn<double>("dy");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("closes");
        QTest::newRow("up a little") << -100.0 << 700.0 << false;
        QTest::newRow("stops at the top") << -500.0 << 900.0 << false;
        QTest::newRow("down to the lowest height") << 200.0 << 400.0 << false;
        QTest::newRow("below the lowest height: held there, closes on release")
            << 260.0 << 400.0 << true;
    }

    void sheetDrag()
    {
        QFETCH(double, dy);
        QFETCH(double, height);
        QFETCH(bool, closes);
        // The height is 600 minus dy, held within 400 and 900. A dy of -500 gives 1100, held at
        // 900. A dy of 200 gives exactly 400 and stays open, while 260 gives 340, held at 400 and
        // flagged to close on release.
        const sheet_drag::Drag drag = sheet_drag::dragged(600, dy, 1000, { 0.4, 0.9 });
        QCOMPARE(drag.height, height);
        QCOMPARE(drag.closesOnRelease, closes);
    }
};

QTEST_GUILESS_MAIN(TestKanbanTaskRules)

#include "tst_kanban_task_rules.moc"
