#include "todo_form_labels.h"

#include "screens/todo_form/rules/todo_form_texts.h"

TodoFormLabels TodoFormLabels::make()
{
    return {
        .title = todo_form::titleLabel(),
        .notes = todo_form::notesLabel(),
        .tags = todo_form::tagsHeading(),
        .tagInputHint = todo_form::tagInputHint(),
        .suggestedTags = todo_form::suggestedTagsCaption(),
        .color = todo_form::colorHeading(),
        .taskDate = todo_form::taskDateLabel(),
        .deadlineType = todo_form::deadlineTypeLabel(),
        .deadlineDate = todo_form::deadlineDateLabel(),
        .reminderTime = todo_form::reminderTimeLabel(),
        .setToNow = todo_form::setToNowText(),
        .repeatRule = todo_form::repeatRuleLabel(),
        .weekdays = todo_form::weekdaysCaption(),
        .monthDay = todo_form::monthDayLabel(),
        .yearMonth = todo_form::yearMonthLabel(),
        .yearDay = todo_form::yearDayLabel(),
        .focusMinutes = todo_form::focusMinutesLabel(),
    };
}
