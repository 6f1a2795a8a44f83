#include "todo_form.h"

#include "models/reminder_line.h"
#include "platform/clock.h"
#include "providers/todo_provider.h"
#include "screens/todo_form/rules/todo_form_colors.h"
#include "screens/todo_form/rules/todo_form_texts.h"

using namespace todo_form;

namespace {

QString isoText(QDate day)
{
    return day.toString(Qt::ISODate);
}

QDate fromIsoText(const QString &text)
{
    return QDate::fromString(text, Qt::ISODate);
}

} // namespace

TodoForm::TodoForm(QObject *parent)
    : QObject(parent)
{
}

void TodoForm::setTodoId(const QString &id)
{
    if (m_todoId == id)
        return;
    m_todoId = id;
    Q_EMIT todoIdChanged();
    openForm();
}

// The working copy is taken once, when the page is complete; later store changes leave it be.
void TodoForm::openForm()
{
    if (!m_store.ownerComplete() || !m_store)
        return;
    const Todo *edited = m_todoId.isEmpty() ? nullptr : m_store->find(m_todoId);
    m_form = edited ? editTodoForm(*edited) : newTodoForm(m_store->selectedDay(), today());
    m_errors = {};
    m_suggestions.setFormTags(m_form.tags);
    Q_EMIT opened();
    Q_EMIT formChanged();
    Q_EMIT errorsChanged();
}

QDate TodoForm::today() const
{
    return m_store ? m_store->clock().today() : QDate::currentDate();
}

TimeOfDay TodoForm::reminderPickerTime() const
{
    if (m_form.reminderTime)
        return *m_form.reminderTime;
    return m_store ? timeOfDayOf(m_store->clock().now()) : TimeOfDay {};
}

void TodoForm::changeForm(const std::function<void(TodoFormState &)> &change)
{
    change(m_form);
    m_suggestions.setFormTags(m_form.tags);
    Q_EMIT formChanged();
}

QColor TodoForm::color() const
{
    return QColor::fromRgba(QRgb(m_form.colorValue & 0xFFFFFFFF));
}

QVariantList TodoForm::presetColors() const
{
    QVariantList colors;
    for (const quint32 preset : colorPresets())
        colors.append(QColor::fromRgba(preset));
    return colors;
}

int TodoForm::selectedPresetIndex() const
{
    return todo_form::selectedPresetIndex(m_form.colorValue).value_or(-1);
}

QString TodoForm::taskDate() const
{
    return dateText(m_form.taskDate);
}

QString TodoForm::taskDateFirst() const
{
    return isoText(taskDateRange().first);
}

QString TodoForm::taskDateLast() const
{
    return isoText(taskDateRange().last);
}

bool TodoForm::showsDeadlineDate() const
{
    return m_form.deadlineType == DeadlineType::specificDate;
}

QString TodoForm::deadlineDateText() const
{
    return m_form.deadlineDate ? dateText(*m_form.deadlineDate) : QString();
}

QString TodoForm::deadlinePickerStart() const
{
    return isoText(todo_form::deadlinePickerStart(m_form.deadlineDate, today()));
}

QString TodoForm::deadlineDateFirst() const
{
    return isoText(deadlineDateRange(today()).first);
}

QString TodoForm::deadlineDateLast() const
{
    return isoText(deadlineDateRange(today()).last);
}

QString TodoForm::reminderTimeText() const
{
    return m_form.reminderTime ? reminder_line::reminderTimeText(*m_form.reminderTime) : QString();
}

QList<bool> TodoForm::weekdaySelection() const
{
    QList<bool> selection;
    for (int weekday = 1; weekday <= 7; ++weekday)
        selection.append(m_form.repeatWeekdays.contains(weekday));
    return selection;
}

QStringList TodoForm::monthDayEntries() const
{
    return todo_form::monthDayEntries();
}

QStringList TodoForm::yearMonthEntries() const
{
    return todo_form::yearMonthEntries();
}

QStringList TodoForm::yearDayEntries() const
{
    return todo_form::yearDayEntries(m_form.repeatYearMonth);
}

bool TodoForm::addTag(const QString &text)
{
    const TagEntry entry = todo_form::addTag(m_form.tags, text);
    if (entry.clearInput)
        changeForm([&entry](TodoFormState &form) { form.tags = entry.tags; });
    return entry.clearInput;
}

void TodoForm::removeTag(const QString &tag)
{
    changeForm([&tag](TodoFormState &form) { form.tags = todo_form::removeTag(form.tags, tag); });
}

void TodoForm::setColor(const QColor &color)
{
    changeForm([&color](TodoFormState &form) { form.colorValue = color.rgba(); });
}

void TodoForm::setTaskDate(const QString &isoDate)
{
    const QDate day = fromIsoText(isoDate);
    if (!day.isValid())
        return;
    changeForm([day](TodoFormState &form) { form.taskDate = taskDateRange().clamp(day); });
}

void TodoForm::setDeadlineType(int type)
{
    changeForm([type](TodoFormState &form) {
        form.deadlineType = type == int(DeadlineType::specificDate) ? DeadlineType::specificDate
                                                                    : DeadlineType::permanent;
    });
}

void TodoForm::setDeadlineDate(const QString &isoDate)
{
    const QDate day = fromIsoText(isoDate);
    if (!day.isValid())
        return;
    changeForm([day](TodoFormState &form) { form.deadlineDate = day; });
}

void TodoForm::setReminderToNow()
{
    if (!m_store)
        return;
    const TimeOfDay now = timeOfDayOf(m_store->clock().now());
    changeForm([now](TodoFormState &form) { form.reminderTime = now; });
}

void TodoForm::setReminderTime(int hour, int minute)
{
    const TimeOfDay time { qBound(0, hour, 23), qBound(0, minute, 59) };
    changeForm([time](TodoFormState &form) { form.reminderTime = time; });
}

void TodoForm::setRepeatRule(int rule)
{
    if (rule < int(RepeatRule::none) || rule > int(RepeatRule::yearly))
        return;
    changeForm([rule](TodoFormState &form) { form.repeatRule = RepeatRule(rule); });
}

void TodoForm::setWeekdaySelected(int weekday, bool selected)
{
    if (weekday < 1 || weekday > 7)
        return;
    changeForm([weekday, selected](TodoFormState &form) {
        form.repeatWeekdays = todo_form::setWeekdaySelected(form.repeatWeekdays, weekday, selected);
    });
}

void TodoForm::setRepeatMonthDay(int day)
{
    changeForm([day](TodoFormState &form) { form.repeatMonthDay = qBound(1, day, 31); });
}

void TodoForm::setRepeatYearMonth(int month)
{
    changeForm([month](TodoFormState &form) {
        form.repeatYearMonth = qBound(1, month, 12);
        form.repeatYearDay = yearDayForMonth(form.repeatYearDay, form.repeatYearMonth);
    });
}

void TodoForm::setRepeatYearDay(int day)
{
    changeForm([day](TodoFormState &form) {
        form.repeatYearDay = qBound(1, day, getDaysInMonth(form.repeatYearMonth));
    });
}

bool TodoForm::saveForm(
    const QString &titleText, const QString &notesText, const QString &focusMinutesText)
{
    if (!m_store)
        return false;
    const Todo *stored = m_form.edited ? m_store->find(m_form.edited->id) : nullptr;
    const SaveOutcome outcome = todo_form::saveForm(
        m_form, titleText, notesText, focusMinutesText, stored, m_store->clock().now());
    m_errors = outcome.errors;
    Q_EMIT errorsChanged();
    if (!outcome.todo)
        return false;
    if (m_form.isEditing())
        m_store->updateTodo(*outcome.todo);
    else
        m_store->addTodo(*outcome.todo);
    return true;
}
