#include "calendar_page.h"

#include "platform/clock.h"
#include "providers/todo_provider.h"
#include "screens/calendar/rules/calendar_texts.h"
#include "screens/calendar/rules/calendar_todos.h"

using calendar::CalendarViewType;

CalendarPage::CalendarPage(QObject *parent)
    : QObject(parent)
    , m_monthCells(new CalendarMonthCells(this))
    , m_weekColumns(new CalendarWeekColumns(this))
{
}

void CalendarPage::followStore(TodoProvider &store)
{
    connect(&store, &TodoProvider::todosChanged, this, &CalendarPage::followTodos);
    connect(&store, &TodoProvider::dayChanged, this, &CalendarPage::followDay);
}

// The page opens in the month view on today's month and week.
void CalendarPage::start()
{
    if (!m_store)
        return;
    m_today = today();
    m_todosRevision = m_store->todosRevision();
    m_position.emplace(m_today);
    showMonth();
    showWeek();
    Q_EMIT positionChanged();
}

QDate CalendarPage::today() const
{
    return m_store->clock().today();
}

bool CalendarPage::isWeekView() const
{
    return m_position && m_position->viewType() == CalendarViewType::week;
}

QString CalendarPage::title() const
{
    if (!m_position)
        return {};
    return isWeekView() ? calendar::weekTitle(m_position->currentWeekStart())
                        : calendar::monthTitle(m_position->currentMonth());
}

void CalendarPage::page(int steps)
{
    if (!m_position || steps == 0)
        return;
    m_position->page(steps);
    if (isWeekView())
        showWeek();
    else
        showMonth();
    Q_EMIT positionChanged();
}

void CalendarPage::toggleView()
{
    if (!m_position)
        return;
    m_position->toggleView();
    Q_EMIT positionChanged();
}

void CalendarPage::goToToday()
{
    if (!m_position)
        return;
    const calendar::CalendarPosition before = *m_position;
    m_position->goToToday(today());
    if (*m_position == before)
        return;
    if (m_position->currentMonth() != before.currentMonth())
        showMonth();
    if (m_position->currentWeekStart() != before.currentWeekStart())
        showWeek();
    Q_EMIT positionChanged();
}

void CalendarPage::pickMonthCell(int row)
{
    if (const QDate day = m_monthCells->dateAt(row); m_store && day.isValid())
        m_store->setSelectedDate(day);
}

void CalendarPage::pickWeekColumn(int row)
{
    if (const QDate day = m_weekColumns->dateAt(row); m_store && day.isValid())
        m_store->setSelectedDate(day);
}

void CalendarPage::followTodos()
{
    if (!m_position || m_store->todosRevision() == m_todosRevision)
        return;
    m_todosRevision = m_store->todosRevision();
    m_today = today();
    showMonth();
    showWeek();
}

// Today's highlight moves at midnight; the to-dos are as they were.
void CalendarPage::followDay()
{
    if (!m_position || today() == m_today)
        return;
    m_today = today();
    showMonth();
    showWeek();
}

void CalendarPage::showMonth()
{
    const QList<Todo> &todos = m_store->todos();
    const QDate first = calendar::buildCalendarGrid(m_position->currentMonth()).front();
    m_monthCells->show(m_position->currentMonth(), m_today, todos,
        calendar::todosOfDays(first, calendar::kGridDays, todos));
}

void CalendarPage::showWeek()
{
    const QList<Todo> &todos = m_store->todos();
    const QDate first = m_position->currentWeekStart();
    m_weekColumns->show(
        first, m_today, todos, calendar::todosOfDays(first, calendar::kDaysInWeek, todos));
}
