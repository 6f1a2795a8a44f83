/*
 * Builds benchmark to-do lists from a seeded Mersenne Twister, so every field except the ids,
 * which come from QUuid::createUuid, repeats for the same seed. makeTenYearTodos reuses
 * makeRealisticTodos for its one-offs, then rewrites their dates and completion state and appends
 * daily habits after them.
 */
#include "todo_fixtures.h"

#include <QUuid>

#include <random>

namespace bench {

QList<Todo> makeRealisticTodos(int count, QDate today, unsigned seed)
{
    static const QStringList tagWords = { QStringLiteral("工作"), QStringLiteral("学习"),
        QStringLiteral("健身"), QStringLiteral("阅读"), QStringLiteral("家务"),
        QStringLiteral("project"), QStringLiteral("紧急"), QStringLiteral("购物") };
    std::mt19937 random(seed);
    // Both bounds are inclusive. All values come from one engine in draw order, so adding or
    // moving a draw changes every value drawn after it.
    auto uniform = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    QList<Todo> todos;
    todos.reserve(count);
    for (int i = 0; i < count; ++i) {
        Todo todo;
        todo.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        todo.title = QStringLiteral("待办事项 %1 整理季度报告").arg(i);
        // One draw in three leaves the notes empty.
        todo.notes
            = uniform(0, 2) == 0 ? QString() : QStringLiteral("记得带上资料，和同事确认细节。");
        // Adds 0 to 0xFFFF to the base colour, which can carry into the green byte (at most
        // 0xFF2296F2) but never changes the alpha byte.
        todo.colorValue = 0xFF2196F3u + quint32(uniform(0, 0xFFFF));
        // Anywhere from today back to 730 days before it.
        const QDate taskDay = today.addDays(-uniform(0, 730));
        todo.createdAt
            = LocalDateTime(taskDay, qint64(uniform(0, 86'399)) * 1'000'000 + uniform(0, 999'999));
        todo.taskDate = LocalDateTime(taskDay);
        todo.tags = { tagWords.at(uniform(0, 7)) };
        if (uniform(0, 1) == 0)
            todo.tags.append(tagWords.at(uniform(0, 7)));
        todo.focusMinutes = 25;
        // 0 to 20 sessions of 25 minutes, so 0 to 30,000 seconds.
        todo.totalFocusedSeconds = uniform(0, 20) * 60 * 25;
        if (uniform(0, 3) == 0)
            todo.reminderTime = TimeOfDay { uniform(6, 22), uniform(0, 59) };
        // Most to-dos are one-offs; about one in fifty is a habit that repeats and has been
        // ticked off on hundreds of days.
        if (uniform(0, 49) != 0) {
            // Three in four one-offs are done, 1 minute to 3 days after creation.
            todo.isCompleted = uniform(0, 3) != 0;
            if (todo.isCompleted)
                todo.completedAt = todo.createdAt.addSecs(uniform(60, 86'400 * 3));
        } else {
            // One repeating to-do in three is weekly on weekdays 1, 3 and 5; the others are daily.
            todo.repeatRule = uniform(0, 2) == 0 ? RepeatRule::weekly : RepeatRule::daily;
            if (todo.repeatRule == RepeatRule::weekly)
                todo.repeatWeekdays = { 1, 3, 5 };
            const int span = int(taskDay.daysTo(today));
            for (int offset = 0; offset <= span; ++offset) {
                // Draws 0–2 skip the day, so about 70% of days from the task day through today are
                // ticked. A habit begun 100 days ago has 101 days and about 71 ticks.
                if (uniform(0, 9) < 3)
                    continue;
                const QDate day = taskDay.addDays(offset);
                const QString key = dateKeyOf(day);
                todo.completedDates.append(key);
                todo.completedTimestamps.insert(key,
                    LocalDateTime(day, qint64(uniform(0, 86'399)) * 1'000'000 + uniform(1, 999'999))
                        .toIsoString());
            }
        }
        todos.append(todo);
    }
    return todos;
}

QList<Todo> makeTenYearTodos(QDate today, unsigned seed)
{
    constexpr int kHabits = 300;
    constexpr int kOneOffs = 1'700;
    // Counting leap days, this spans 3,652 or 3,653 days.
    const QDate firstDay = today.addYears(-10);
    const int days = int(firstDay.daysTo(today));
    // The one-offs with realistic titles, tags and notes, moved over the whole decade.
    QList<Todo> todos = makeRealisticTodos(kOneOffs, today, seed);
    // A separate engine with the same seed, so these draws are fixed by the seed too.
    std::mt19937 random(seed);
    auto uniform = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Each one-off moves to a random day of the decade and keeps its time of day. Repeat data is
    // cleared so none repeat, and only days before today can be done, nine in ten of them.
    for (Todo &todo : todos) {
        const QDate day = firstDay.addDays(uniform(0, days));
        todo.taskDate = LocalDateTime(day);
        todo.createdAt = LocalDateTime(day, todo.createdAt.microsOfDay());
        todo.repeatRule = RepeatRule::none;
        todo.repeatWeekdays.clear();
        todo.completedDates = {};
        todo.completedTimestamps = {};
        todo.isCompleted = day < today && uniform(0, 9) != 0;
        todo.completedAt.reset();
        if (todo.isCompleted)
            todo.completedAt = todo.createdAt.addSecs(uniform(60, 86'400 * 3));
    }
    for (int i = 0; i < kHabits; ++i) {
        Todo habit;
        habit.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        habit.title = QStringLiteral("每日习惯 %1 晨跑与阅读").arg(i);
        habit.colorValue = 0xFF4CAF50u + quint32(uniform(0, 0xFFFF));
        // Created between 06:00 and 09:00 on the first day.
        habit.createdAt = LocalDateTime(firstDay, qint64(uniform(6 * 3600, 9 * 3600)) * 1'000'000);
        habit.taskDate = LocalDateTime(firstDay);
        habit.repeatRule = RepeatRule::daily;
        habit.tags = { QStringLiteral("习惯") };
        habit.focusMinutes = 25;
        habit.reminderTime = TimeOfDay { uniform(6, 9), uniform(0, 59) };
        habit.completedDates.reserve(days + 1);
        habit.completedTimestamps.reserve(days + 1);
        // Every day through today inclusive, days + 1 ticks. For 3,652 days, 300 habits give
        // 1,095,900 entries.
        for (int offset = 0; offset <= days; ++offset) {
            const QDate day = firstDay.addDays(offset);
            habit.completedDates.append(day);
            const LocalDateTime ticked(
                day, qint64(uniform(6 * 3600, 22 * 3600)) * 1'000'000 + uniform(1, 999'999));
            // Every day once, so each key is new.
            habit.completedTimestamps.appendNewUtf8(
                dateKeyOf(day).toStdString(), ticked.toIsoString().toStdString());
        }
        // A 25-minute session on most days.
        habit.totalFocusedSeconds = qint64(days) * 25 * 60 * 4 / 5;
        // Habits come after the 1,700 one-offs. Their focus total multiplies before dividing, so
        // 3,652 days gives exactly 4,382,400 seconds.
        todos.append(habit);
    }
    return todos;
}

} // namespace bench
