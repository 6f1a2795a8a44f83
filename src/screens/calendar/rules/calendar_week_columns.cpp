/*
 * Serves the week view's seven fixed rows, Monday first. Each row owns a CalendarDayChips list,
 * created once in the constructor with this model as parent and handed out through ChipsRole and
 * chipsAt(). show() computes the week's dates and passes every column its to-dos on each call. It
 * rewrites only the headers whose date or today flag changed and emits one dataChanged for them,
 * limited to the day number and today roles.
 */
#include "calendar_week_columns.h"

#include "calendar_texts.h"

CalendarWeekColumns::CalendarWeekColumns(QObject *parent)
    : QAbstractListModel(parent)
{
    for (CalendarDayChips *&chips : m_chips)
        chips = new CalendarDayChips(this);
}

int CalendarWeekColumns::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : calendar::kDaysInWeek;
}

QVariant CalendarWeekColumns::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Column &column = m_columns.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case DayNumberRole:
        return column.date.isValid() ? calendar::dayNumberText(column.date) : QString();
    case TodayRole:
        return column.today;
    case WeekendRole:
        // Row plus one is the weekday number (1 = Monday), so rows 5 and 6, Saturday and Sunday,
        // are the weekend.
        return index.row() + 1 >= Qt::Saturday; // the columns run from Monday
    case ChipsRole:
        return QVariant::fromValue(m_chips.at(index.row()));
    default:
        return {};
    }
}

QHash<int, QByteArray> CalendarWeekColumns::roleNames() const
{
    return {
        { DayNumberRole, "dayNumber" },
        { TodayRole, "today" },
        { WeekendRole, "weekend" },
        { ChipsRole, "chips" },
    };
}

void CalendarWeekColumns::show(
    QDate weekStart, QDate today, const QList<Todo> &todos, const QList<QList<qsizetype>> &perDay)
{
    const calendar::WeekDays days = calendar::weekDays(weekStart);
    int firstChanged = -1;
    int lastChanged = -1;
    for (int row = 0; row < calendar::kDaysInWeek; ++row) {
        const Column column { days.at(row), days.at(row) == today };
        // The chips are refreshed before the header comparison, so a column whose header is
        // unchanged still follows store changes.
        m_chips.at(row)->show(column.date, todos, perDay.value(row));
        if (column.date == m_columns.at(row).date && column.today == m_columns.at(row).today)
            continue;
        m_columns[row] = column;
        if (firstChanged < 0)
            firstChanged = row;
        lastChanged = row;
    }
    // A single range is signalled, so rows between two changed ones are included: if only rows 0
    // and 6 change, rows 0 to 6 are announced.
    if (firstChanged >= 0)
        Q_EMIT dataChanged(index(firstChanged), index(lastChanged), { DayNumberRole, TodayRole });
}

QDate CalendarWeekColumns::dateAt(int row) const
{
    return row >= 0 && row < calendar::kDaysInWeek ? m_columns.at(row).date : QDate();
}

CalendarDayChips *CalendarWeekColumns::chipsAt(int row) const
{
    // A row outside the week gives null.
    return row >= 0 && row < calendar::kDaysInWeek ? m_chips.at(row) : nullptr;
}
