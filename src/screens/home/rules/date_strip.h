#pragma once

#include <QDate>
#include <QObject>
#include <QString>

#include <optional>

// The home screen's horizontal strip of days: which day each cell shows, in which state, and
// where to scroll so that the selected day sits in the middle of the window.
namespace date_strip {
Q_NAMESPACE

inline constexpr int kDayCount = 365;
inline constexpr int kDaysBeforeToday = 30;
inline constexpr int kCellExtent = 66; // a 58-pixel cell with 4 pixels on either side

// How a cell shows its day; the theme gives each state its colours.
enum class CellState {
    Selected, // filled with the primary colour, white texts
    Today, // today while another day is selected: a light tint with a border
    Other,
};
Q_ENUM_NS(CellState)

// Cell `index` (0 … 364) shows today − 30 + index. Calendar days, not 24-hour steps, so a
// daylight-saving change neither repeats nor skips a day.
[[nodiscard]] QDate dayAt(QDate today, int index);
// The cell showing `day`, or nothing for a day outside the strip.
[[nodiscard]] std::optional<int> indexOf(QDate today, QDate day);

// Where the selected day lies from the strip's 365 days. A day outside them (picked far away
// in the calendar or in search) gets a cell of its own at that end of the strip, so that the
// strip always shows and marks the selected day.
enum class Outside { None, Before, After };
[[nodiscard]] Outside outside(QDate selected, QDate today);
// The row of the cell of a day outside the 365 days: the first or the last.
[[nodiscard]] int outsideRow(Outside side);
// The cells with the selected day's own cell when it lies outside the 365 days.
[[nodiscard]] int cellCount(QDate selected, QDate today);
[[nodiscard]] QDate dayAt(QDate today, QDate selected, int index);
[[nodiscard]] std::optional<int> indexOf(QDate today, QDate selected, QDate day);

// "yyyy年M月" of the selected day, e.g. 2025年3月.
[[nodiscard]] QString headerText(QDate selected);
// The "今天" pill at the end of the header shows only while today is selected.
[[nodiscard]] bool showsTodayPill(QDate selected, QDate today);

// The zh_CN short weekday, 周一 … 周日.
[[nodiscard]] QString weekdayText(QDate day);
// The day of the month without a leading zero.
[[nodiscard]] QString dayNumberText(QDate day);

[[nodiscard]] CellState cellState(QDate day, QDate selected, QDate today);
// Saturdays and Sundays, whose weekday label is red unless the cell is selected.
[[nodiscard]] bool isWeekend(QDate day);

// The scroll offset that centres the selected day's cell in a window `windowWidth` wide,
// clamped to what the strip can scroll; a day outside the 365 days has its cell at one end.
[[nodiscard]] double centredOffset(
    QDate selected, QDate today, double windowWidth, double maxScrollOffset);

struct StripScroll
{
    double offset = 0;
    bool animate = false; // the first scroll after the strip appears jumps; later ones glide
};

// Remembers where the strip last scrolled to, so that it scrolls only when the selected day
// changes and never fights the user's own drag.
class StripScroller
{
public:
    void setUserScrolling(bool scrolling) { m_userScrolling = scrolling; }
    // The cells moved under the view (a new day began): the next scroll jumps to the selected
    // day, as when the strip first appears, even when that day is the one it showed.
    void startOver() { m_lastScrolledTo.reset(); }

    // Where to scroll for `selected`, or nothing: before the strip is laid out
    // (`maxScrollOffset` unknown), while the user drags it, or when it already shows that day.
    [[nodiscard]] std::optional<StripScroll> scrollToSelectedDate(
        QDate selected, QDate today, double windowWidth, std::optional<double> maxScrollOffset);

private:
    std::optional<QDate> m_lastScrolledTo;
    bool m_userScrolling = false;
};

} // namespace date_strip
