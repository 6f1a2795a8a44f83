#pragma once

#include "deadline_countdown.h"
#include "models/todo.h"

#include <QDate>
#include <QString>

#include <optional>

// What a to-do card shows for its to-do on the day it shows: its states and which lines it
// carries. The page's theme turns the states into colours.
namespace todo_card {

struct CardState
{
    // The focusing to-do's card is tinted orange and its focus button reads "返回专注", even
    // before its session has been started.
    bool focusing = false;
    bool done = false; // ticked for the shown day: title struck through and greyed
    bool showsReminderButton = false;
    bool hasReminder = false; // an alarm with a tick instead of a plus; "清除提醒" is offered

    friend bool operator==(const CardState &, const CardState &) = default;
};

[[nodiscard]] CardState cardState(const Todo &todo, QDate shownDay, const QString &focusingTodoId);

// The lines under the title, in this order; a card whose lines are all absent has no subtitle.
struct Subtitle
{
    bool showsNotes = false;
    std::optional<deadline_countdown::Countdown> countdown;
    bool showsReminderLine = false;

    [[nodiscard]] bool isEmpty() const { return !showsNotes && !countdown && !showsReminderLine; }
};

[[nodiscard]] Subtitle buildSubtitle(const Todo &todo, QDate shownDay, QDate today);

// "#{tag}", in the to-do's colour on that colour at 10 %.
[[nodiscard]] QString tagChipText(const QString &tag);

} // namespace todo_card
