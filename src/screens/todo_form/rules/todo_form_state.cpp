#include "todo_form_state.h"

#include "models/new_id.h"
#include "models/whole_number.h"
#include "todo_form_colors.h"
#include "todo_form_rules.h"

namespace todo_form {

namespace {

std::optional<LocalDateTime> midnightOf(std::optional<QDate> day)
{
    if (!day)
        return std::nullopt;
    return LocalDateTime(*day);
}

} // namespace

TodoFormState newTodoForm(QDate selectedDay, QDate today)
{
    TodoFormState form;
    form.colorValue = kDefaultColor;
    form.taskDate = selectedDay;
    form.deadlineDate = today;
    form.repeatWeekdays = { selectedDay.dayOfWeek() };
    form.repeatMonthDay = selectedDay.day();
    form.repeatYearMonth = selectedDay.month();
    form.repeatYearDay = selectedDay.day();
    return form;
}

TodoFormState editTodoForm(const Todo &todo)
{
    TodoFormState form;
    form.edited = todo;
    form.title = todo.title;
    form.notes = todo.notes;
    form.focusMinutes = todo.focusMinutes;
    form.colorValue = todo.colorValue;
    form.taskDate = todo.taskDate.date();
    form.deadlineType = todo.deadlineType;
    if (todo.deadlineDate)
        form.deadlineDate = todo.deadlineDate->date();
    form.reminderTime = todo.reminderTime;
    form.repeatRule = todo.repeatRule;
    form.repeatWeekdays = todo.repeatWeekdays;
    form.repeatMonthDay = todo.repeatMonthDay;
    form.repeatYearMonth = todo.repeatYearMonth;
    form.repeatYearDay = todo.repeatYearDay;
    form.tags = todo.tags;
    return form;
}

SaveOutcome saveForm(const TodoFormState &form, const QString &titleText, const QString &notesText,
    const QString &focusMinutesText, const Todo *stored, const LocalDateTime &now)
{
    SaveOutcome outcome;
    outcome.errors = { titleError(titleText), focusMinutesError(focusMinutesText) };
    if (outcome.errors.any())
        return outcome;

    const TodoChanges changes {
        .title = titleText,
        .notes = notesText,
        .colorValue = form.colorValue,
        .taskDate = LocalDateTime(form.taskDate),
        .deadlineType = form.deadlineType,
        .deadlineDate = midnightOf(form.deadlineDate),
        .reminderTime = form.reminderTime,
        .repeatRule = form.repeatRule,
        .repeatWeekdays = form.repeatWeekdays,
        .repeatMonthDay = form.repeatMonthDay,
        .repeatYearMonth = form.repeatYearMonth,
        .repeatYearDay = form.repeatYearDay,
        .focusMinutes = *parseWholeNumber(focusMinutesText),
        .tags = form.tags,
    };
    if (form.edited) {
        outcome.todo = copyWith(stored ? *stored : *form.edited, changes);
        return outcome;
    }
    Todo created;
    created.id = newId();
    created.createdAt = now;
    outcome.todo = copyWith(created, changes);
    return outcome;
}

} // namespace todo_form
