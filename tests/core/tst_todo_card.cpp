#include "test_store.h"

#include "screens/todo_list/rules/focus_button.h"
#include "screens/todo_list/rules/todo_card_look.h"
#include "screens/todo_list/rules/todo_card_reminder.h"

#include <QTest>

using todo_card::FocusButtonAction;

namespace {

// A to-do with something in every field that clearing a reminder must leave alone.
Todo richTodo()
{
    Todo todo = makeTodo(
        QStringLiteral("rich"), QStringLiteral("整理"), QDate(2025, 3, 3), RepeatRule::weekly);
    todo.notes = QStringLiteral("备注");
    todo.colorValue = 0xFF4CAF50;
    todo.deadlineType = DeadlineType::specificDate;
    todo.deadlineDate = LocalDateTime(2025, 4, 1);
    todo.reminderTime = TimeOfDay { 8, 30 };
    todo.repeatWeekdays = { 1, 3 };
    todo.repeatMonthDay = 9;
    todo.repeatYearMonth = 7;
    todo.repeatYearDay = 4;
    todo.focusMinutes = 45;
    todo.totalFocusedSeconds = 7260;
    todo.tags = { QStringLiteral("工作"), QStringLiteral("家") };
    todo.completedDates = { QStringLiteral("2025-03-03") };
    todo.completedTimestamps.insert(
        QStringLiteral("2025-03-03"), QStringLiteral("2025-03-03T21:00:00.000"));
    return todo;
}

FocusSessionState session(const QString &focusingId, bool active, int elapsed = 0)
{
    return { .focusingTodoId = focusingId,
        .totalSeconds = 1500,
        .remainingSeconds = 1500 - elapsed,
        .elapsedSeconds = elapsed,
        .isRunning = active,
        .isActive = active };
}

} // namespace

class TodoCardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setReminderFromNow_data()
    {
        QTest::addColumn<LocalDateTime>("now");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::newRow("across midnight") << LocalDateTime(2025, 3, 7, 23, 50) << 30 << 0 << 20;
        QTest::newRow("an hour across midnight")
            << LocalDateTime(2025, 12, 31, 23, 15) << 60 << 0 << 15;
        QTest::newRow("seconds are dropped")
            << LocalDateTime(2025, 3, 7, 9, 0, 59, 999) << 5 << 9 << 5;
        QTest::newRow("into the next hour") << LocalDateTime(2025, 3, 7, 9, 50) << 15 << 10 << 5;
    }

    void setReminderFromNow()
    {
        QFETCH(LocalDateTime, now);
        QFETCH(int, minutes);
        QFETCH(int, hour);
        QFETCH(int, minute);
        const Todo todo = richTodo();
        const Todo changed = todo_card::setReminderFromNow(todo, minutes, now);
        QCOMPARE(changed.reminderTime, (TimeOfDay { hour, minute }));
        Todo expected = todo;
        expected.reminderTime = TimeOfDay { hour, minute };
        QCOMPARE(changed, expected);
    }

    void presetsInSheetOrder()
    {
        QStringList labels;
        QList<int> minutes;
        for (const auto &preset : todo_card::reminderPresets()) {
            labels.append(preset.label);
            minutes.append(preset.minutes);
        }
        QCOMPARE(labels, (QStringList { "5 分钟后", "15 分钟后", "30 分钟后", "1 小时后" }));
        QCOMPARE(minutes, (QList<int> { 5, 15, 30, 60 }));
    }

    void clearingReminderKeepsEverythingElse()
    {
        const Todo todo = richTodo();
        const Todo cleared = todo_card::clearReminder(todo);
        QCOMPARE(cleared.reminderTime, std::nullopt);
        Todo expected = todo;
        expected.reminderTime.reset();
        QCOMPARE(cleared, expected);
    }

    void focusButton_data()
    {
        QTest::addColumn<FocusSessionState>("session");
        QTest::addColumn<int>("action");
        const int open = int(FocusButtonAction::openFocusScreen);
        const int ask = int(FocusButtonAction::showSwitchDialog);
        QTest::newRow("no session") << session({}, false) << open;
        QTest::newRow("this to-do running") << session("mine", true) << open;
        QTest::newRow("this to-do prepared") << session("mine", false) << open;
        QTest::newRow("another running") << session("other", true) << ask;
        FocusSessionState paused = session("other", true);
        paused.isRunning = false;
        QTest::newRow("another paused") << paused << ask;
        QTest::newRow("another only prepared, reset or ended early")
            << session("other", false) << open;
    }

    void focusButton()
    {
        QFETCH(FocusSessionState, session);
        QFETCH(int, action);
        QCOMPARE(int(todo_card::handleFocusButtonPress(QStringLiteral("mine"), session)), action);
    }

    void switchDialogNamesTheFocusingTodo()
    {
        const Todo card = makeTodo(QStringLiteral("mine"), QStringLiteral("写报告"));
        const QList<Todo> todos { card, makeTodo(QStringLiteral("other"), QStringLiteral("读书")) };
        const auto dialog = todo_card::focusSwitchDialog(
            card, todos, session(QStringLiteral("other"), true, 125));
        QCOMPARE(dialog.title, QStringLiteral("切换专注任务"));
        QCOMPARE(dialog.currentTaskLine, QStringLiteral("当前正在专注: \"读书\""));
        QCOMPARE(dialog.elapsedLine, QStringLiteral("已专注: 02:05"));
        QCOMPARE(
            dialog.explanation, QStringLiteral("切换任务将保存当前专注时间并开始新任务的专注。"));
        QCOMPARE(dialog.confirmText, QStringLiteral("切换"));
        QCOMPARE(dialog.confirmColor, 0xFFFF9800u);
    }

    void switchDialogFallsBackToTheCardsTitle()
    {
        const Todo card = makeTodo(QStringLiteral("mine"), QStringLiteral("写报告"));
        const auto dialog
            = todo_card::focusSwitchDialog(card, { card }, session(QStringLiteral("gone"), true));
        QCOMPARE(dialog.currentTaskLine, QStringLiteral("当前正在专注: \"写报告\""));
        QCOMPARE(dialog.elapsedLine, QStringLiteral("已专注: 00:00"));
    }

    void look_data()
    {
        QTest::addColumn<Todo>("todo");
        QTest::addColumn<QString>("focusingId");
        QTest::addColumn<quint32>("background");
        QTest::addColumn<quint32>("border");
        QTest::addColumn<QString>("focusTooltip");
        QTest::addColumn<quint32>("titleColor");
        QTest::addColumn<bool>("reminderButton");

        const Todo open = richTodo();
        QTest::newRow("plain") << open << QString() << 0xFFFFFFFFu << 0xFFE2E8F0u << "专注模式"
                               << 0xFF1E293Bu << true;
        QTest::newRow("focusing, even before its session starts")
            << open << QStringLiteral("rich") << 0x0DFF9800u << 0x80FF9800u << "返回专注"
            << 0xFF1E293Bu << true;
        QTest::newRow("another to-do focusing") << open << QStringLiteral("other") << 0xFFFFFFFFu
                                                << 0xFFE2E8F0u << "专注模式" << 0xFF1E293Bu << true;
        QTest::newRow("done on the shown day")
            << open.toggleCompletionForDate(LocalDateTime(2025, 3, 10), LocalDateTime(2025, 3, 10))
            << QString() << 0xFFFFFFFFu << 0xFFE2E8F0u << "专注模式" << 0xFF94A3B8u << false;
    }

    void look()
    {
        QFETCH(Todo, todo);
        QFETCH(QString, focusingId);
        QFETCH(quint32, background);
        QFETCH(quint32, border);
        QFETCH(QString, focusTooltip);
        QFETCH(quint32, titleColor);
        QFETCH(bool, reminderButton);
        const auto look = todo_card::cardLook(todo, QDate(2025, 3, 10), focusingId);
        QCOMPARE(look.background, background);
        QCOMPARE(look.border, border);
        QCOMPARE(look.focusButtonTooltip, focusTooltip);
        QCOMPARE(look.titleColor, titleColor);
        QCOMPARE(look.showsReminderButton, reminderButton);
        QCOMPARE(look.stripEnd, 0x994CAF50u);
    }

    void subtitle_data()
    {
        QTest::addColumn<Todo>("todo");
        QTest::addColumn<bool>("notes");
        QTest::addColumn<bool>("countdown");
        QTest::addColumn<bool>("reminderLine");
        const Todo rich = richTodo();
        QTest::newRow("every line") << rich << true << true << true;
        QTest::newRow("done for the day: notes only")
            << rich.toggleCompletionForDate(LocalDateTime(2025, 3, 10), LocalDateTime(2025, 3, 10))
            << true << false << false;
        QTest::newRow("bare") << makeTodo(QStringLiteral("bare")) << false << false << false;
    }

    void subtitle()
    {
        QFETCH(Todo, todo);
        QFETCH(bool, notes);
        QFETCH(bool, countdown);
        QFETCH(bool, reminderLine);
        const auto subtitle = todo_card::buildSubtitle(todo, QDate(2025, 3, 10), QDate(2025, 3, 7));
        QCOMPARE(subtitle.showsNotes, notes);
        QCOMPARE(subtitle.countdown.has_value(), countdown);
        QCOMPARE(subtitle.showsReminderLine, reminderLine);
        QCOMPARE(subtitle.isEmpty(), !notes && !countdown && !reminderLine);
    }

    void tagChip()
    {
        QCOMPARE(todo_card::tagChipText(QStringLiteral("工作")), QStringLiteral("#工作"));
        QCOMPARE(todo_card::tagChipBackground(0xFF4CAF50), 0x1A4CAF50u);
    }

    void deleteConfirmation()
    {
        QCOMPARE(todo_card::deleteConfirmText(QStringLiteral("写 %1 报告")),
            QStringLiteral("确定要删除 \"写 %1 报告\" 吗？"));
    }
};

QTEST_GUILESS_MAIN(TodoCardTest)
#include "tst_todo_card.moc"
