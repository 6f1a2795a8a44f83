#pragma once

#include "screens/todo_form/rules/todo_form_state.h"
#include "tag_suggestions.h"
#include "widgets/store_link.h"

#include <QColor>
#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqml.h>

#include <functional>

class TodoProvider;

// The to-do form page's working copy as QML sees it. The page binds to these properties and
// forwards every choice here; nothing reaches the store before saveForm() succeeds. Dates
// cross into QML as yyyy-MM-dd texts, so no time zone can shift a day on the way.
class TodoForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(TodoProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    Q_PROPERTY(QString todoId READ todoId WRITE setTodoId NOTIFY todoIdChanged)

    Q_PROPERTY(bool isEditing READ isEditing NOTIFY opened)
    Q_PROPERTY(QString initialTitle READ initialTitle NOTIFY opened)
    Q_PROPERTY(QString initialNotes READ initialNotes NOTIFY opened)
    Q_PROPERTY(QString initialFocusMinutes READ initialFocusMinutes NOTIFY opened)

    Q_PROPERTY(QStringList tags READ tags NOTIFY formChanged)
    Q_PROPERTY(todo_form::TagSuggestions *suggestions READ suggestions CONSTANT)

    Q_PROPERTY(QColor color READ color NOTIFY formChanged)
    Q_PROPERTY(QVariantList presetColors READ presetColors CONSTANT)
    Q_PROPERTY(int selectedPresetIndex READ selectedPresetIndex NOTIFY formChanged)

    Q_PROPERTY(QString taskDate READ taskDate NOTIFY formChanged)
    Q_PROPERTY(QString taskDateFirst READ taskDateFirst CONSTANT)
    Q_PROPERTY(QString taskDateLast READ taskDateLast CONSTANT)

    Q_PROPERTY(int deadlineType READ deadlineType NOTIFY formChanged)
    Q_PROPERTY(bool showsDeadlineDate READ showsDeadlineDate NOTIFY formChanged)
    // Empty while the form has no deadline date.
    Q_PROPERTY(QString deadlineDateText READ deadlineDateText NOTIFY formChanged)
    Q_PROPERTY(QString deadlinePickerStart READ deadlinePickerStart NOTIFY formChanged)
    Q_PROPERTY(QString deadlineDateFirst READ deadlineDateFirst NOTIFY formChanged)
    Q_PROPERTY(QString deadlineDateLast READ deadlineDateLast NOTIFY formChanged)

    // Empty while the form has no reminder time.
    Q_PROPERTY(QString reminderTimeText READ reminderTimeText NOTIFY formChanged)
    Q_PROPERTY(int reminderPickerHour READ reminderPickerHour NOTIFY formChanged)
    Q_PROPERTY(int reminderPickerMinute READ reminderPickerMinute NOTIFY formChanged)

    Q_PROPERTY(int repeatRule READ repeatRule NOTIFY formChanged)
    Q_PROPERTY(bool showsWeekdays READ showsWeekdays NOTIFY formChanged)
    // Whether each weekday 1 … 7 is in repeatWeekdays, Monday first.
    Q_PROPERTY(QList<bool> weekdaySelection READ weekdaySelection NOTIFY formChanged)
    Q_PROPERTY(QList<int> repeatWeekdays READ repeatWeekdays NOTIFY formChanged)
    Q_PROPERTY(bool showsMonthDay READ showsMonthDay NOTIFY formChanged)
    Q_PROPERTY(QStringList monthDayEntries READ monthDayEntries CONSTANT)
    Q_PROPERTY(int repeatMonthDay READ repeatMonthDay NOTIFY formChanged)
    Q_PROPERTY(bool showsYearDay READ showsYearDay NOTIFY formChanged)
    Q_PROPERTY(QStringList yearMonthEntries READ yearMonthEntries CONSTANT)
    Q_PROPERTY(int repeatYearMonth READ repeatYearMonth NOTIFY formChanged)
    Q_PROPERTY(QStringList yearDayEntries READ yearDayEntries NOTIFY formChanged)
    Q_PROPERTY(int repeatYearDay READ repeatYearDay NOTIFY formChanged)

    // What the last save found wrong with the text fields.
    Q_PROPERTY(bool titleMissing READ titleMissing NOTIFY errorsChanged)
    Q_PROPERTY(bool focusMinutesMissing READ focusMinutesMissing NOTIFY errorsChanged)
    Q_PROPERTY(bool focusMinutesNotANumber READ focusMinutesNotANumber NOTIFY errorsChanged)

public:
    explicit TodoForm(QObject *parent = nullptr);

    void classBegin() override { }
    void componentComplete() override { m_store.complete(); }

    TodoProvider *store() const { return m_store; }
    // The stored tags feed "已有标签:"; they may change while the form is open.
    void setStore(TodoProvider *store)
    {
        m_suggestions.setStore(store);
        m_store.set(store);
    }
    QString todoId() const { return m_todoId; }
    void setTodoId(const QString &id);

    bool isEditing() const { return m_form.isEditing(); }
    QString initialTitle() const { return m_form.title; }
    QString initialNotes() const { return m_form.notes; }
    QString initialFocusMinutes() const { return QString::number(m_form.focusMinutes); }

    QStringList tags() const { return m_form.tags; }
    todo_form::TagSuggestions *suggestions() { return &m_suggestions; }

    QColor color() const;
    QVariantList presetColors() const;
    int selectedPresetIndex() const;

    QString taskDate() const;
    QString taskDateFirst() const;
    QString taskDateLast() const;

    int deadlineType() const { return int(m_form.deadlineType); }
    bool showsDeadlineDate() const;
    QString deadlineDateText() const;
    QString deadlinePickerStart() const;
    QString deadlineDateFirst() const;
    QString deadlineDateLast() const;

    QString reminderTimeText() const;
    int reminderPickerHour() const { return reminderPickerTime().hour; }
    int reminderPickerMinute() const { return reminderPickerTime().minute; }

    int repeatRule() const { return int(m_form.repeatRule); }
    bool showsWeekdays() const { return m_form.repeatRule == RepeatRule::weekly; }
    QList<bool> weekdaySelection() const;
    QList<int> repeatWeekdays() const { return m_form.repeatWeekdays; }
    bool showsMonthDay() const { return m_form.repeatRule == RepeatRule::monthly; }
    QStringList monthDayEntries() const;
    int repeatMonthDay() const { return m_form.repeatMonthDay; }
    bool showsYearDay() const { return m_form.repeatRule == RepeatRule::yearly; }
    QStringList yearMonthEntries() const;
    int repeatYearMonth() const { return m_form.repeatYearMonth; }
    QStringList yearDayEntries() const;
    int repeatYearDay() const { return m_form.repeatYearDay; }

    bool titleMissing() const { return m_errors.title == todo_form::FieldError::titleMissing; }
    bool focusMinutesMissing() const
    {
        return m_errors.focusMinutes == todo_form::FieldError::focusMinutesMissing;
    }
    bool focusMinutesNotANumber() const
    {
        return m_errors.focusMinutes == todo_form::FieldError::focusMinutesNotANumber;
    }

    // Returns whether the tag input box should be emptied: only when a tag was added.
    Q_INVOKABLE bool addTag(const QString &text);
    Q_INVOKABLE void removeTag(const QString &tag);
    Q_INVOKABLE void setColor(const QColor &color);
    Q_INVOKABLE void setTaskDate(const QString &isoDate);
    Q_INVOKABLE void setDeadlineType(int type);
    Q_INVOKABLE void setDeadlineDate(const QString &isoDate);
    Q_INVOKABLE void setReminderToNow();
    Q_INVOKABLE void setReminderTime(int hour, int minute);
    Q_INVOKABLE void setRepeatRule(int rule);
    Q_INVOKABLE void setWeekdaySelected(int weekday, bool selected);
    Q_INVOKABLE void setRepeatMonthDay(int day);
    Q_INVOKABLE void setRepeatYearMonth(int month);
    Q_INVOKABLE void setRepeatYearDay(int day);
    // Checks the three text fields and, when they pass, adds or updates the to-do. Returns
    // whether it saved, i.e. whether the page may close.
    Q_INVOKABLE bool saveForm(
        const QString &titleText, const QString &notesText, const QString &focusMinutesText);

Q_SIGNALS:
    void storeChanged();
    void todoIdChanged();
    // The working copy was set up; the text fields take their starting texts from it. Kept
    // apart from formChanged so that a later change never overwrites what the user typed.
    void opened();
    void formChanged();
    void errorsChanged();

private:
    void openForm();
    QDate today() const;
    TimeOfDay reminderPickerTime() const;
    void changeForm(const std::function<void(todo_form::TodoFormState &)> &change);

    StoreLink<TodoForm, TodoProvider> m_store { this,
        { .announce = &TodoForm::storeChanged, .resync = &TodoForm::openForm } };
    QString m_todoId;
    todo_form::TodoFormState m_form;
    todo_form::FieldErrors m_errors;
    todo_form::TagSuggestions m_suggestions;
};

// The tags offered under "已有标签:", which the form hands out as `suggestions`.
struct TagSuggestionsForeign
{
    Q_GADGET
    QML_FOREIGN(todo_form::TagSuggestions)
    QML_NAMED_ELEMENT(TagSuggestions)
    QML_UNCREATABLE("owned by TodoForm")
};
