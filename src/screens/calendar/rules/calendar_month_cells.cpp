/*
 * Serves the month view's fixed 42 rows from a stored array of cells. show() builds the month's
 * grid and turns each row's to-do positions into at most three chips and a "+n" text. It then
 * compares the result with the stored cell and writes only the cells that differ. Each unbroken
 * run of changed rows gets one dataChanged. data() maps the nine chip roles onto the three chip
 * slots by arithmetic.
 */
#include "calendar_month_cells.h"

#include "calendar_texts.h"
#include "models/argb_color.h"
#include "models/shown_text.h"

CalendarMonthCells::CalendarMonthCells(QObject *parent)
    : QAbstractListModel(parent)
{
}

int CalendarMonthCells::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : calendar::kGridDays;
}

QVariant CalendarMonthCells::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Cell &cell = m_cells.at(index.row());
    // Chip roles come in threes (title, colour, done) per slot, so the offset from Chip0TitleRole
    // gives the slot by division and the field by remainder. For example, Chip1ColorRole is offset
    // 4: slot 4 / 3 = 1, field 4 % 3 = 1, the colour.
    if (role >= Chip0TitleRole && role <= Chip2DoneRole) {
        const int slot = (role - Chip0TitleRole) / 3;
        const Chip &chip = cell.chips.at(slot);
        switch ((role - Chip0TitleRole) % 3) {
        case 0:
            return chip.title;
        case 1:
            return colorText(chip.color);
        default:
            return chip.done;
        }
    }
    switch (role) {
    case Qt::DisplayRole:
    case DayNumberRole:
        return cell.date.isValid() ? calendar::dayNumberText(cell.date) : QString();
    case TodayRole:
        return cell.today;
    case InMonthRole:
        return cell.inMonth;
    case ChipCountRole:
        return cell.chipCount;
    case MoreTextRole:
        return cell.moreText;
    default:
        return {};
    }
}

QHash<int, QByteArray> CalendarMonthCells::roleNames() const
{
    return {
        { DayNumberRole, "dayNumber" },
        { TodayRole, "today" },
        { InMonthRole, "inMonth" },
        { ChipCountRole, "chipCount" },
        { Chip0TitleRole, "chip0Title" },
        { Chip0ColorRole, "chip0Color" },
        { Chip0DoneRole, "chip0Done" },
        { Chip1TitleRole, "chip1Title" },
        { Chip1ColorRole, "chip1Color" },
        { Chip1DoneRole, "chip1Done" },
        { Chip2TitleRole, "chip2Title" },
        { Chip2ColorRole, "chip2Color" },
        { Chip2DoneRole, "chip2Done" },
        { MoreTextRole, "moreText" },
    };
}

void CalendarMonthCells::show(QDate currentMonth, QDate today, const QList<Todo> &todos,
    const QList<QList<qsizetype>> &perDay)
{
    const calendar::CalendarGrid grid = calendar::buildCalendarGrid(currentMonth);
    int firstChanged = -1;
    // Emits one dataChanged for the run of changed rows from firstChanged to end - 1, then clears
    // the start so the next run begins anew. For example, if rows 3 to 5 change and row 6 does
    // not, flush(6) signals rows 3 to 5.
    auto flush = [this, &firstChanged](int end) {
        if (firstChanged < 0)
            return;
        Q_EMIT dataChanged(index(firstChanged), index(end - 1));
        firstChanged = -1;
    };
    for (int row = 0; row < calendar::kGridDays; ++row) {
        const QDate date = grid.at(row);
        // value() gives an empty list for a row that perDay does not reach, so that cell shows no
        // chips.
        const QList<qsizetype> shown = perDay.value(row);
        Cell cell { .date = date,
            .today = date == today,
            .inMonth = date.month() == currentMonth.month(),
            .chipCount = int(std::min<qsizetype>(shown.size(), kChipSlots)) };
        const LocalDateTime day(date);
        for (int slot = 0; slot < cell.chipCount; ++slot) {
            const Todo &todo = todos.at(shown.at(slot));
            const bool done = todo.isCompletedForDate(day);
            cell.chips[slot] = { shown_text::bounded(todo.title), todo.color(), done };
        }
        // Only the to-dos beyond the slots are counted: five to-dos give three chips and "+2".
        if (shown.size() > kChipSlots)
            cell.moreText = calendar::moreText(int(shown.size()) - kChipSlots);
        // The whole cell is compared, chips included; unused slots stay default in a fresh cell,
        // so they never cause a false difference.
        if (cell == m_cells.at(row)) {
            flush(row);
            continue;
        }
        m_cells[row] = std::move(cell);
        if (firstChanged < 0)
            firstChanged = row;
    }
    flush(calendar::kGridDays);
}

QDate CalendarMonthCells::dateAt(int row) const
{
    // A row outside the grid gives an invalid date.
    return row >= 0 && row < calendar::kGridDays ? m_cells.at(row).date : QDate();
}
