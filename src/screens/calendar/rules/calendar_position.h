#pragma once

#include <QDate>

#include <array>

// Where the calendar page stands: which view it shows and the month and the week that each view
// shows. The two positions move apart: paging one view leaves the other where it was, and
// switching views keeps both. Every step is a calendar step on dates, never a count of seconds,
// so a daylight-saving change cannot shift a week off its Monday.
namespace calendar {

enum class CalendarViewType { week, month };

inline constexpr int kDaysInWeek = 7;
inline constexpr int kGridRows = 6;
inline constexpr int kGridDays = kGridRows * kDaysInWeek;

// The month grid: kGridDays dates, Monday first, row r holding dates r * 7 … r * 7 + 6.
using CalendarGrid = std::array<QDate, kGridDays>;
using WeekDays = std::array<QDate, kDaysInWeek>;

[[nodiscard]] QDate firstOfMonth(QDate day);
// The Monday of the week holding `day`.
[[nodiscard]] QDate mondayOf(QDate day);

// The month's days with the last days of the month before in front (none when the 1st is a
// Monday, six when it is a Sunday) and the first days of the month after behind, always six
// rows, also when fewer would do.
[[nodiscard]] CalendarGrid buildCalendarGrid(QDate currentMonth);
// Monday … Sunday of the week starting on `weekStart`.
[[nodiscard]] WeekDays weekDays(QDate weekStart);

class CalendarPosition
{
public:
    // The month view on today's month and week, as the page opens.
    explicit CalendarPosition(QDate today);

    CalendarViewType viewType() const { return m_viewType; }
    QDate currentMonth() const { return m_currentMonth; }
    QDate currentWeekStart() const { return m_currentWeekStart; }

    // Both views back on today; the view shown stays.
    void goToToday(QDate today);
    void toggleView();
    void previousMonth() { m_currentMonth = m_currentMonth.addMonths(-1); }
    void nextMonth() { m_currentMonth = m_currentMonth.addMonths(1); }
    void previousWeek() { m_currentWeekStart = m_currentWeekStart.addDays(-kDaysInWeek); }
    void nextWeek() { m_currentWeekStart = m_currentWeekStart.addDays(kDaysInWeek); }
    // `steps` pages of the view shown: on when positive, back when negative.
    void page(int steps);

    friend bool operator==(const CalendarPosition &, const CalendarPosition &) = default;

private:
    CalendarViewType m_viewType = CalendarViewType::month;
    QDate m_currentMonth;
    QDate m_currentWeekStart;
};

} // namespace calendar
