#pragma once

#include "models/todo.h"
#include "todo_form_rules.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The to-do form's working copy and the to-do that saving it produces. Nothing reaches the
// store until the form is saved; leaving it otherwise just drops the copy.
namespace todo_form {

struct TodoFormState
{
    std::optional<Todo> edited; // the to-do as it was when the form opened; none for a new one
    // What the title, notes and focus-minutes fields start with; the fields are read back
    // only when saving.
    QString title;
    QString notes;
    int focusMinutes = 25;
    qint64 colorValue = 0;
    QDate taskDate;
    DeadlineType deadlineType = DeadlineType::permanent;
    std::optional<QDate> deadlineDate;
    std::optional<TimeOfDay> reminderTime;
    RepeatRule repeatRule = RepeatRule::none;
    QList<int> repeatWeekdays;
    int repeatMonthDay = 1;
    int repeatYearMonth = 1;
    int repeatYearDay = 1;
    QStringList tags;

    [[nodiscard]] bool isEditing() const { return edited.has_value(); }
};

// A new to-do on the selected day: its weekday, day and month preset the repeat fields once,
// and the deadline starts at today.
[[nodiscard]] TodoFormState newTodoForm(QDate selectedDay, QDate today);
[[nodiscard]] TodoFormState editTodoForm(const Todo &todo);

struct FieldErrors
{
    FieldError title = FieldError::none;
    FieldError focusMinutes = FieldError::none;

    [[nodiscard]] bool any() const
    {
        return title != FieldError::none || focusMinutes != FieldError::none;
    }
};

struct SaveOutcome
{
    FieldErrors errors;
    std::optional<Todo> todo; // to add (new) or to update with (editing); none when a check failed
};

// Checks the three text fields and builds the to-do. Dates are saved at midnight, and the
// deadline date is saved whatever the deadline type. Editing changes only the fields the form
// shows: id, completion and its history, focused time and creation time stay as `stored` (the
// store's current record with the edited id, when there is one) holds them, and an unset
// deadline or reminder keeps the stored one, as copyWith does.
[[nodiscard]] SaveOutcome saveForm(const TodoFormState &form, const QString &titleText,
    const QString &notesText, const QString &focusMinutesText, const Todo *stored,
    const LocalDateTime &now);

} // namespace todo_form
