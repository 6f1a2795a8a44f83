#include "test_store.h"

#include "models/whole_number.h"
#include "screens/todo_form/rules/todo_form_colors.h"
#include "screens/todo_form/rules/todo_form_rules.h"
#include "screens/todo_form/rules/todo_form_state.h"
#include "screens/todo_form/rules/todo_form_texts.h"
#include "screens/todo_form/tag_suggestions.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <memory>
#include <vector>

using todo_form::FieldError;
using todo_form::TodoFormState;

// Registers FieldError with QMetaType so that QTest::addColumn<FieldError> and QFETCH can carry it
// through data-driven rows.
Q_DECLARE_METATYPE(FieldError)

namespace {

// A stored to-do with a history that editing must keep.
Todo historyTodo()
{
    // Repeats daily from 3 March 2025. The task time, reminder, focused seconds, one completion
    // with its timestamp and one tag set below are what the edit test expects saveForm to keep or
    // merge.
    Todo todo = makeTodo(
        QStringLiteral("e1"), QStringLiteral("旧标题"), QDate(2025, 3, 3), RepeatRule::daily);
    // saveForm drops this 14:30 time of day and writes the form's date alone, as
    // savingEditKeepsWhatTheFormDoesNotShow expects.
    todo.taskDate = LocalDateTime(2025, 3, 3, 14, 30);
    todo.reminderTime = TimeOfDay { 7, 45 };
    todo.totalFocusedSeconds = 3000;
    todo.completedDates = { QStringLiteral("2025-03-04") };
    todo.completedTimestamps.insert(
        QStringLiteral("2025-03-04"), QStringLiteral("2025-03-04T20:00:00.000"));
    todo.tags = { QStringLiteral("家") };
    return todo;
}

// A store with a to-do tagged "家" and "学习", and the suggestions of a form holding "家".
struct Suggesting
{
    // loadTodos runs first so the store has read its folder before the to-do is added. Because the
    // form already holds 家, only 学习 is left to suggest.
    Suggesting()
    {
        store.loadTodos();
        Todo todo = makeTodo(QStringLiteral("s"));
        todo.tags = { QStringLiteral("家"), QStringLiteral("学习") };
        store.addTodo(todo);
        suggestions.setStore(&store);
        suggestions.setFormTags({ QStringLiteral("家") });
    }

    // A spy on every NOTIFY signal, so no announcement of what the page shows goes unseen.
    std::vector<std::unique_ptr<QSignalSpy>> spyOnNotifications()
    {
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        const QMetaObject &meta = *suggestions.metaObject();
        // Starting at propertyOffset leaves out the properties inherited from base classes, such
        // as objectName, so only the suggestions' own properties are watched.
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
            spies.push_back(
                std::make_unique<QSignalSpy>(&suggestions, meta.property(i).notifySignal()));
        return spies;
    }

    // Sums the emissions caught by all spies; zero means that no property announced a change.
    static int total(const std::vector<std::unique_ptr<QSignalSpy>> &spies)
    {
        int count = 0;
        for (const auto &spy : spies)
            count += int(spy->count());
        return count;
    }

    // Members are built in declaration order, so documents and clock exist before store uses them.
    // The members are destroyed in reverse order, so suggestions goes before the store it points
    // at.
    TempDocuments documents;
    FakeClock clock;
    TodoProvider store { clock, documents.folder() };
    todo_form::TagSuggestions suggestions;
};

} // namespace

class TodoFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void daysInMonth_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        QTest::newRow("January") << 1 << 31;
        // getDaysInMonth takes only a month, so February is given 29 days in every year, which
        // keeps 29 February choosable.
        QTest::newRow("February always 29") << 2 << 29;
        QTest::newRow("April") << 4 << 30;
        QTest::newRow("November") << 11 << 30;
        QTest::newRow("December") << 12 << 31;
        // Months outside 1 to 12, as from a hand-edited file, fall back to 31 days.
        QTest::newRow("hand-edited month 0") << 0 << 31;
        QTest::newRow("hand-edited month 13") << 13 << 31;
    }

    void daysInMonth()
    {
        QFETCH(int, month);
        QFETCH(int, days);
        QCOMPARE(todo_form::getDaysInMonth(month), days);
        // The day picker for yearly repeats must offer exactly as many entries as the month has
        // days, so the picker and the clamp agree.
        QCOMPARE(todo_form::yearDayEntries(month).size(), days);
    }

    void yearDayFollowsTheMonth_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("result");
        // A day past the new month's length is clamped to that month's last day, so 31 with April
        // gives 30. A day the month has stays unchanged.
        QTest::newRow("31 to April") << 31 << 4 << 30;
        QTest::newRow("31 to February") << 31 << 2 << 29;
        QTest::newRow("30 to February") << 30 << 2 << 29;
        QTest::newRow("a day the month has stays") << 15 << 2 << 15;
        QTest::newRow("31 to December stays") << 31 << 12 << 31;
    }

    void yearDayFollowsTheMonth()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, result);
        QCOMPARE(todo_form::yearDayForMonth(day, month), result);
    }

    void weekdayChips()
    {
        // 12 March 2025 is a Wednesday, so the new form starts with weekday 3 selected, counting
        // Monday as 1.
        const TodoFormState form = todo_form::newTodoForm(QDate(2025, 3, 12), QDate(2025, 3, 7));
        QCOMPARE(form.repeatWeekdays, QList<int> { 3 });
        // Deselecting the only selected weekday is refused, so the list never becomes empty.
        QCOMPARE(todo_form::setWeekdaySelected(form.repeatWeekdays, 3, false), QList<int> { 3 });

        QList<int> weekdays = todo_form::setWeekdaySelected(form.repeatWeekdays, 5, true);
        weekdays = todo_form::setWeekdaySelected(weekdays, 1, true);
        // Selections keep the order in which they were made, not weekday order. Selecting a day
        // that is already present adds no duplicate.
        QCOMPARE(weekdays, (QList<int> { 3, 5, 1 }));
        QCOMPARE(todo_form::setWeekdaySelected(weekdays, 5, true), (QList<int> { 3, 5, 1 }));
        weekdays = todo_form::setWeekdaySelected(weekdays, 3, false);
        QCOMPARE(weekdays, (QList<int> { 5, 1 }));
        // Deselecting a day that is not in the list changes nothing.
        QCOMPARE(todo_form::setWeekdaySelected(weekdays, 7, false), (QList<int> { 5, 1 }));
    }

    void focusMinutesCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<FieldError>("error");
        const FieldError notANumber = FieldError::focusMinutesNotANumber;
        // Only empty text counts as missing. Blanks alone, a unit, a fraction, full-width digits
        // and values beyond int all count as not a number. Zero, negatives and numbers with blanks
        // around them pass, because this check tests only the form of the text.
        QTest::newRow("empty") << QString() << FieldError::focusMinutesMissing;
        QTest::newRow("letters") << "abc" << notANumber;
        QTest::newRow("a number with a unit") << "25分" << notANumber;
        QTest::newRow("a fraction") << "2.5" << notANumber;
        QTest::newRow("only blanks") << "  " << notANumber;
        QTest::newRow("a sign alone") << "-" << notANumber;
        QTest::newRow("full-width digits") << "２５" << notANumber;
        QTest::newRow("beyond int") << "3000000000" << notANumber;
        QTest::newRow("25") << "25" << FieldError::none;
        QTest::newRow("0") << "0" << FieldError::none;
        QTest::newRow("negative") << "-5" << FieldError::none;
        QTest::newRow("with blanks around it") << " 30 " << FieldError::none;
    }

    void focusMinutesCheck()
    {
        QFETCH(QString, text);
        QFETCH(FieldError, error);
        QCOMPARE(todo_form::focusMinutesError(text), error);
    }

    void wholeNumberValues()
    {
        // Surrounding blanks, a leading plus sign and leading zeros are all accepted, matching the
        // focus-minute rows that let " 30 " through.
        QCOMPARE(parseWholeNumber(QStringLiteral(" 30 ")), 30);
        QCOMPARE(parseWholeNumber(QStringLiteral("-5")), -5);
        QCOMPARE(parseWholeNumber(QStringLiteral("+7")), 7);
        QCOMPARE(parseWholeNumber(QStringLiteral("007")), 7);
    }

    void titleCheck()
    {
        // Only an empty title fails. A title that is a single blank is accepted and saved as
        // typed, as savingNewTodo shows.
        QCOMPARE(todo_form::titleError(QString()), FieldError::titleMissing);
        QCOMPARE(todo_form::titleError(QStringLiteral(" ")), FieldError::none);
    }

    void tags()
    {
        // The typed text is trimmed of ASCII and ideographic (U+3000) spaces before it is added.
        // clearInput tells the page to empty the field once a tag was taken.
        auto entry = todo_form::addTag({}, QStringLiteral("  工作\u3000"));
        QCOMPARE(entry.tags, QStringList { QStringLiteral("工作") });
        QVERIFY(entry.clearInput);

        // A tag that is already present after trimming is not added again, and the input keeps its
        // text.
        entry = todo_form::addTag(entry.tags, QStringLiteral("工作 "));
        QCOMPARE(entry.tags, QStringList { QStringLiteral("工作") });
        QVERIFY(!entry.clearInput);

        // Duplicates are compared case-sensitively, so "work" is added beside "Work".
        entry = todo_form::addTag({ QStringLiteral("Work") }, QStringLiteral("work"));
        QCOMPARE(entry.tags, (QStringList { QStringLiteral("Work"), QStringLiteral("work") }));

        // Blank input adds nothing and leaves the input as it is.
        entry = todo_form::addTag({ QStringLiteral("Work") }, QStringLiteral("   "));
        QCOMPARE(entry.tags, QStringList { QStringLiteral("Work") });
        QVERIFY(!entry.clearInput);

        QCOMPARE(todo_form::removeTag({ "a", "b", "c" }, QStringLiteral("b")),
            (QStringList { "a", "c" }));
        // suggestedTags drops the tags already on the form and keeps the order of the first list.
        QCOMPARE(todo_form::suggestedTags({ "a", "b", "c" }, { "b" }), (QStringList { "a", "c" }));
    }

    void dateRanges()
    {
        // Task dates span 2000-01-01 to 2100-01-01. Deadlines run from today to 3650 days later:
        // from 2025-03-07, the leap days of 2028 and 2032 make that 2035-03-05.
        QCOMPARE(todo_form::taskDateRange().first, QDate(2000, 1, 1));
        QCOMPARE(todo_form::taskDateRange().last, QDate(2100, 1, 1));
        const QDate today(2025, 3, 7);
        QCOMPARE(todo_form::deadlineDateRange(today).first, today);
        QCOMPARE(todo_form::deadlineDateRange(today).last, QDate(2035, 3, 5));
        // The deadline picker opens on the stored deadline only when that deadline is after today.
        // No deadline, or a past one, opens the picker on today.
        QCOMPARE(todo_form::deadlinePickerStart(std::nullopt, today), today);
        QCOMPARE(todo_form::deadlinePickerStart(QDate(2025, 1, 1), today), today);
        QCOMPARE(todo_form::deadlinePickerStart(QDate(2025, 6, 1), today), QDate(2025, 6, 1));
    }

    void presetColors()
    {
        QCOMPARE(todo_form::colorPresets().size(), 20);
        QCOMPARE(todo_form::colorPresets().first(), 0xFFF44336u);
        QCOMPARE(todo_form::colorPresets().last(), 0xFF000000u);
        // The default colour of a new form is the preset at index 5. A colour that is not a preset
        // selects no chip.
        QCOMPARE(todo_form::selectedPresetIndex(0xFF2196F3), 5);
        QCOMPARE(todo_form::selectedPresetIndex(0xFF123456), std::nullopt);
    }

    void customColor_data()
    {
        QTest::addColumn<qint64>("color");
        QTest::addColumn<QString>("hex");
        QTest::newRow("a preset") << qint64(0xFF2196F3) << "#2196F3";
        // The hex text leaves out alpha, and opaqueColor forces full alpha. So 0x80123456 shows as
        // #123456 and saves as 0xFF123456.
        QTest::newRow("alpha dropped") << qint64(0x80123456) << "#123456";
        QTest::newRow("black") << qint64(0xFF000000) << "#000000";
        QTest::newRow("white") << qint64(0xFFFFFFFF) << "#FFFFFF";
    }

    void customColor()
    {
        QFETCH(qint64, color);
        QFETCH(QString, hex);
        const todo_form::Rgb rgb = todo_form::rgbOf(color);
        QCOMPARE(todo_form::hexText(rgb), hex);
        QCOMPARE(todo_form::opaqueColor(rgb), quint32(color) | 0xFF000000u);
    }

    void customColorFromSliders()
    {
        // Slider values are truncated, not rounded: 18.9 gives 18 and 86.4 gives 86.
        const todo_form::Rgb rgb { todo_form::sliderComponent(18.9), todo_form::sliderComponent(52),
            todo_form::sliderComponent(86.4) };
        QCOMPARE(rgb, (todo_form::Rgb { 18, 52, 86 }));
        QCOMPARE(todo_form::hexText(rgb), QStringLiteral("#123456"));
        QCOMPARE(todo_form::opaqueColor(rgb), 0xFF123456u);
        QCOMPARE(todo_form::sliderComponent(255), 255);
    }

    void texts()
    {
        QCOMPARE(todo_form::dateText(QDate(2025, 3, 7)), QStringLiteral("2025-03-07"));
        // The monthly list ends at day 31, the yearly month list starts at month 1, and February's
        // day list ends at 29, matching getDaysInMonth.
        QCOMPARE(todo_form::monthDayEntries().constLast(), QStringLiteral("31 号"));
        QCOMPARE(todo_form::yearMonthEntries().constFirst(), QStringLiteral("1 月"));
        QCOMPARE(todo_form::yearDayEntries(2).constLast(), QStringLiteral("29 日"));
    }

    void newFormStartsFromTheSelectedDay()
    {
        // The task and deadline dates come from the two arguments in that order. The monthly and
        // yearly repeat fields are taken from the task date (day 12, month 3), and focus minutes
        // start at 25.
        const TodoFormState form = todo_form::newTodoForm(QDate(2025, 3, 12), QDate(2025, 3, 7));
        QVERIFY(!form.isEditing());
        QCOMPARE(form.taskDate, QDate(2025, 3, 12));
        QCOMPARE(form.deadlineDate, QDate(2025, 3, 7));
        QCOMPARE(form.colorValue, qint64(0xFF2196F3));
        QCOMPARE(form.repeatMonthDay, 12);
        QCOMPARE(form.repeatYearMonth, 3);
        QCOMPARE(form.repeatYearDay, 12);
        QCOMPARE(form.focusMinutes, 25);
    }

    void savingNewTodo()
    {
        TodoFormState form = todo_form::newTodoForm(QDate(2025, 3, 12), QDate(2025, 3, 7));
        form.tags = { QStringLiteral("工作") };
        form.reminderTime = TimeOfDay { 9, 0 };
        const LocalDateTime now(2025, 3, 7, 10, 15, 2, 3, 4);
        // The focus text "0" overrides the form's 25, and the empty notes text leaves notes empty.
        // Passing nullptr as the stored to-do makes this a new to-do.
        const auto outcome = todo_form::saveForm(
            form, QStringLiteral(" "), QString(), QStringLiteral("0"), nullptr, now);
        QVERIFY(!outcome.errors.any());
        QVERIFY(outcome.todo);

        Todo expected;
        expected.id = outcome.todo->id;
        expected.title = QStringLiteral(" ");
        expected.colorValue = 0xFF2196F3;
        expected.taskDate = LocalDateTime(2025, 3, 12);
        // A new form defaults to a permanent deadline, though the deadline date is still saved.
        expected.deadlineType = DeadlineType::permanent;
        expected.deadlineDate = LocalDateTime(2025, 3, 7);
        expected.reminderTime = TimeOfDay { 9, 0 };
        expected.repeatWeekdays = { 3 };
        expected.repeatMonthDay = 12;
        expected.repeatYearMonth = 3;
        expected.repeatYearDay = 12;
        expected.focusMinutes = 0;
        expected.tags = { QStringLiteral("工作") };
        // createdAt is the given moment, including its seconds and smaller parts.
        expected.createdAt = now;
        QCOMPARE(*outcome.todo, expected);
        // The id must be a random (version 4) UUID in text form.
        QCOMPARE(QUuid::fromString(outcome.todo->id).version(), QUuid::Random);
    }

    void savingEditKeepsWhatTheFormDoesNotShow()
    {
        const Todo opened = historyTodo();
        TodoFormState form = todo_form::editTodoForm(opened);
        QVERIFY(form.isEditing());
        QCOMPARE(form.taskDate, QDate(2025, 3, 3));
        form.repeatRule = RepeatRule::weekly;
        form.repeatWeekdays = { 5, 1 };
        form.reminderTime.reset();
        form.tags.append(QStringLiteral("周末"));

        // While the form was open a focus session added time and a day was ticked off.
        Todo stored = opened.toggleCompletionForDate(
            LocalDateTime(2025, 3, 5), LocalDateTime(2025, 3, 5, 21));
        // The stored copy now differs from the one the form opened with: it has one more
        // completion and 600 more focused seconds.
        stored.totalFocusedSeconds += 600;

        // Passing the stored to-do makes saveForm start from it, so the history added while the
        // form was open survives. Only the fields the form edits are replaced.
        const auto outcome = todo_form::saveForm(form, QStringLiteral("新标题"),
            QStringLiteral("备注"), QStringLiteral("45"), &stored, LocalDateTime(2025, 3, 7, 12));
        QVERIFY(outcome.todo);
        Todo expected = stored;
        expected.title = QStringLiteral("新标题");
        expected.notes = QStringLiteral("备注");
        // The form holds a date only, so the saved task time falls back to midnight.
        expected.taskDate = LocalDateTime(2025, 3, 3);
        expected.repeatRule = RepeatRule::weekly;
        expected.repeatWeekdays = { 5, 1 };
        expected.focusMinutes = 45;
        // The new tag is appended after the existing one.
        expected.tags = { QStringLiteral("家"), QStringLiteral("周末") };
        QCOMPARE(*outcome.todo, expected);
        // Although the form's reminder was cleared, the saved to-do keeps 7:45.
        QCOMPARE(outcome.todo->reminderTime, (TimeOfDay { 7, 45 }));
    }

    void savingEditOfATodoTheStoreNoLongerHas()
    {
        const Todo opened = historyTodo();
        // Even with no stored to-do, the form opened for editing still carries the opened to-do's
        // id and creation time, and the save keeps both.
        const auto outcome = todo_form::saveForm(todo_form::editTodoForm(opened), opened.title,
            opened.notes, QStringLiteral("25"), nullptr, LocalDateTime(2025, 3, 7));
        QVERIFY(outcome.todo);
        QCOMPARE(outcome.todo->id, opened.id);
        QCOMPARE(outcome.todo->createdAt, opened.createdAt);
    }

    void suggestionsFollowTheStoredTags()
    {
        Suggesting s;
        // The form holds 家, so of the stored tags only 学习 is offered.
        QVERIFY(s.suggestions.shown());
        QCOMPARE(s.suggestions.tags(), QStringList { QStringLiteral("学习") });

        QSignalSpy changed(&s.suggestions, &todo_form::TagSuggestions::changed);
        Todo tagged = makeTodo(QStringLiteral("t"));
        tagged.tags = { QStringLiteral("运动") };
        // Adding a to-do to the store updates the suggestions at once, and the new tag joins them
        // in order.
        s.store.addTodo(tagged);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(s.suggestions.tags(), (QStringList { "学习", "运动" }));

        // With every stored tag on the form, nothing is left to suggest.
        s.suggestions.setFormTags({ "家", "学习", "运动" });
        QVERIFY(s.suggestions.shown()); // the caption stays over an empty row
        QCOMPARE(s.suggestions.tags(), QStringList());
    }

    void focusTicksLeaveTheSuggestionsAlone()
    {
        Suggesting s;
        // The spies are made only after the timer starts, so emissions from setting up the session
        // are not counted.
        s.store.initFocusSession(QStringLiteral("s"), 25);
        s.store.startFocusTimer();
        const auto spies = s.spyOnNotifications();
        // Without any notifying property, the zero check below would pass without proving
        // anything.
        QVERIFY(!spies.empty());

        for (int i = 0; i < 5; ++i)
            s.store.focusTick();
        // Focus ticks change only focus state, so no property of the suggestions may announce a
        // change.
        QCOMPARE(Suggesting::total(spies), 0);
    }

    void failedChecksSaveNothing()
    {
        // An empty title and letters as focus minutes are both reported in one outcome, and no
        // to-do is produced.
        const auto outcome
            = todo_form::saveForm(todo_form::newTodoForm(QDate(2025, 3, 7), QDate(2025, 3, 7)),
                QString(), QString(), QStringLiteral("abc"), nullptr, LocalDateTime(2025, 3, 7));
        QCOMPARE(outcome.errors.title, FieldError::titleMissing);
        QCOMPARE(outcome.errors.focusMinutes, FieldError::focusMinutesNotANumber);
        QCOMPARE(outcome.todo, std::nullopt);
    }
};

// Runs the tests with a QCoreApplication, since no window is needed.
QTEST_GUILESS_MAIN(TodoFormTest)
#include "tst_todo_form.moc"
