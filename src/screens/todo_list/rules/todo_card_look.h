#pragma once

#include "deadline_countdown.h"
#include "models/todo.h"

#include <QDate>
#include <QString>

#include <optional>

// How a to-do card looks for its to-do on the day it shows, and which lines it carries.
namespace todo_card {

inline constexpr quint32 kFocusTint = 0xFFFF9800;
inline constexpr quint32 kCardBackground = 0xFFFFFFFF;
inline constexpr quint32 kCardBorder = 0xFFE2E8F0;
inline constexpr quint32 kTitleColor = 0xFF1E293B;
inline constexpr quint32 kDoneTitleColor = 0xFF94A3B8;
inline constexpr quint32 kIdleIconColor = 0xFF94A3B8; // reminder and focus buttons, more menu
inline constexpr quint32 kReminderSetColor = 0xFF10B981;
inline constexpr quint32 kDeleteColor = 0xFFEF5350;

struct CardLook
{
    // The focusing to-do's card is tinted orange, even before its session has been started.
    quint32 background = 0;
    quint32 border = 0;
    int borderWidth = 0;
    quint32 shadow = 0;
    // The colour strip across the top: a gradient from the to-do's colour to it at 60 %.
    quint32 stripStart = 0;
    quint32 stripEnd = 0;
    bool done = false; // ticked for the shown day: title struck through and greyed
    quint32 titleColor = 0;
    bool showsReminderButton = false;
    bool hasReminder = false; // an alarm with a tick instead of a plus
    quint32 reminderButtonColor = 0;
    bool isFocusingTodo = false; // a filled timer instead of an outlined one
    QString focusButtonTooltip;
    quint32 focusButtonColor = 0;

    friend bool operator==(const CardLook &, const CardLook &) = default;
};

CardLook cardLook(const Todo &todo, QDate shownDay, const QString &focusingTodoId);

// The lines under the title, in this order; a card whose lines are all absent has no subtitle.
struct Subtitle
{
    bool showsNotes = false;
    std::optional<DeadlineCountdown> countdown;
    bool showsReminderLine = false;

    bool isEmpty() const { return !showsNotes && !countdown && !showsReminderLine; }
};

Subtitle buildSubtitle(const Todo &todo, QDate shownDay, QDate today);

// "#{tag}", in the to-do's colour on that colour at 10 %.
QString tagChipText(const QString &tag);
quint32 tagChipBackground(quint32 todoColor);

// What the list shows on a day without to-dos, whichever day is selected.
QString emptyListTitle();
QString emptyListHint();

QString editMenuText();
QString deleteMenuText();
QString deleteConfirmTitle();
QString deleteConfirmText(const QString &title);
QString cancelText();

} // namespace todo_card
