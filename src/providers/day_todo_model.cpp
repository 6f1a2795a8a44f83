#include "day_todo_model.h"

#include "models/argb_color.h"
#include "models/focus_banner.h"
#include "models/focus_session_state.h"
#include "models/shown_text.h"
#include "models/todo_card.h"
#include "platform/clock.h"
#include "todo_provider.h"

#include <algorithm>
#include <utility>

// The store builds this model while it is still being constructed, before its focus session
// exists; no session runs at that point, which the defaults of the focus members say.
DayTodoModel::DayTodoModel(TodoProvider &store, QObject *parent)
    : QAbstractListModel(parent)
    , m_store(store)
{
    // A change of one record, a tick or an edit, updates its row alone; others rebuild the
    // day's rows from the whole list.
    connect(&m_store, &TodoProvider::todoReplaced, this, &DayTodoModel::followReplaced);
    connect(&m_store, &TodoProvider::todosChanged, this, &DayTodoModel::followTodos);
    connect(&m_store, &TodoProvider::selectedDateChanged, this, &DayTodoModel::refresh);
    // The deadline countdowns count from today.
    connect(&m_store, &TodoProvider::dayChanged, this, &DayTodoModel::refresh);
    // The session's countdown ticks every second; only a change of the focusing to-do or of
    // whether its session is active restyles cards, and only those two.
    connect(&m_store, &TodoProvider::focusSessionChanged, this, &DayTodoModel::followFocus);
    m_storeIndexes = m_store.filteredIndexes();
    QList<Todo> rows;
    rows.reserve(m_storeIndexes.size());
    for (const qsizetype index : std::as_const(m_storeIndexes))
        rows.append(m_store.todos().at(index));
    m_revision = m_store.todosRevision();
    m_day = m_store.selectedDay();
    m_today = m_store.clock().today();
    m_rows.sync(*this, std::move(rows));
}

int DayTodoModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DayTodoModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Todo &todo = m_rows.at(index.row());
    switch (role) {
    case IdRole:
        return todo.id;
    case Qt::DisplayRole:
    case TitleRole:
        return shown_text::bounded(todo.title);
    case NotesRole:
        return shown_text::bounded(todo.notes);
    case ColorRole:
        return colorText(todo.color());
    case TagChipsRole: {
        QStringList chips;
        chips.reserve(todo.tags.size());
        for (const QString &tag : todo.tags)
            chips.append(todo_card::tagChipText(shown_text::bounded(tag)));
        return chips;
    }
    case ShowsFocusBannerRole: {
        const FocusSessionState session { .focusingTodoId = m_focusingTodoId,
            .isActive = m_focusActive };
        return focus_banner::showsFocusBanner(todo.id, session);
    }
    case CountdownTextRole:
    case CountdownStateRole: {
        const auto countdown = deadline_countdown::buildCountdown(todo, m_day, m_today);
        if (role == CountdownTextRole)
            return countdown ? countdown->text : QString();
        return int(countdown ? countdown->state : deadline_countdown::State::Later);
    }
    case ShowsReminderLineRole:
        return todo_card::buildSubtitle(todo, m_day, m_today).showsReminderLine;
    default:
        break;
    }
    const todo_card::CardState state = todo_card::cardState(todo, m_day, m_focusingTodoId);
    switch (role) {
    case DoneRole:
        return state.done;
    case FocusingRole:
        return state.focusing;
    case ShowsReminderButtonRole:
        return state.showsReminderButton;
    case HasReminderRole:
        return state.hasReminder;
    default:
        return {};
    }
}

QHash<int, QByteArray> DayTodoModel::roleNames() const
{
    return {
        { IdRole, "todoId" },
        { TitleRole, "title" },
        { NotesRole, "notes" },
        { ColorRole, "color" },
        { DoneRole, "done" },
        { TagChipsRole, "tagChips" },
        { FocusingRole, "focusing" },
        { ShowsFocusBannerRole, "showsFocusBanner" },
        { ShowsReminderButtonRole, "showsReminderButton" },
        { HasReminderRole, "hasReminder" },
        { ShowsReminderLineRole, "showsReminderLine" },
        { CountdownTextRole, "countdownText" },
        { CountdownStateRole, "countdownState" },
    };
}

int DayTodoModel::rowOf(const QString &todoId) const
{
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).id == todoId)
            return int(row);
    }
    return -1;
}

void DayTodoModel::emitRowChanged(qsizetype row)
{
    const QModelIndex changedRow = index(int(row));
    Q_EMIT dataChanged(changedRow, changedRow);
}

void DayTodoModel::followFocus()
{
    const QString focusingTodoId = m_store.focusingTodoId();
    const bool focusActive = m_store.isFocusActive();
    if (focusingTodoId == m_focusingTodoId && focusActive == m_focusActive)
        return;
    const QString previousFocusingTodoId = m_focusingTodoId;
    m_focusingTodoId = focusingTodoId;
    m_focusActive = focusActive;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const QString &id = m_rows.at(i).id;
        if (id == focusingTodoId || id == previousFocusingTodoId)
            emitRowChanged(i);
    }
}

void DayTodoModel::followTodos()
{
    if (m_revision != m_store.todosRevision())
        refresh();
}

bool DayTodoModel::followReplaced(qsizetype index)
{
    // Anything else that changed since, the day, today or the session, takes the whole way.
    if (m_revision + 1 != m_store.todosRevision() || m_day != m_store.selectedDay()
        || m_today != m_store.clock().today() || m_focusingTodoId != m_store.focusingTodoId()
        || m_focusActive != m_store.isFocusActive())
        return false;
    const Todo &todo = m_store.todos().at(index);
    const auto position = std::lower_bound(m_storeIndexes.cbegin(), m_storeIndexes.cend(), index);
    const qsizetype row = position - m_storeIndexes.cbegin();
    const bool listed = position != m_storeIndexes.cend() && *position == index;
    const bool shows = isTodoOnDate(todo, m_day);
    m_revision = m_store.todosRevision();
    if (listed && shows) {
        m_rows.update(*this, row, todo);
    } else if (listed) {
        m_storeIndexes.removeAt(row);
        m_rows.remove(*this, row, 1);
    } else if (shows) {
        m_storeIndexes.insert(row, index);
        m_rows.insert(*this, row, { todo });
    }
    return true;
}

// Another day shows other to-dos, so its rows are replaced whole. On the same day, added,
// removed and reordered to-dos become inserted, removed and moved rows and changed ones are
// updated in place, so the list keeps its scroll position and the cards of the other to-dos.
void DayTodoModel::refresh()
{
    QList<qsizetype> storeIndexes = m_store.filteredIndexes();
    QList<Todo> rows;
    rows.reserve(storeIndexes.size());
    for (const qsizetype index : std::as_const(storeIndexes))
        rows.append(m_store.todos().at(index));
    m_storeIndexes = std::move(storeIndexes);
    m_revision = m_store.todosRevision();
    const QDate day = m_store.selectedDay();
    const QDate today = m_store.clock().today();
    const QString focusingTodoId = m_store.focusingTodoId();
    const bool focusActive = m_store.isFocusActive();
    // The countdown lines count from today, so a new day restyles every card.
    const bool allChanged = today != m_today;
    const bool focusChanged = focusingTodoId != m_focusingTodoId || focusActive != m_focusActive;
    const QString previousFocusingTodoId = std::exchange(m_focusingTodoId, focusingTodoId);
    m_focusActive = focusActive;
    m_today = today;
    if (day != m_day) {
        m_day = day;
        return m_rows.reset(*this, std::move(rows));
    }
    m_rows.sync(*this, std::move(rows), [&](const Todo &shown, const Todo &next) {
        const bool restyled = allChanged
            || (focusChanged && (next.id == focusingTodoId || next.id == previousFocusingTodoId));
        return !restyled && shown == next;
    });
}
