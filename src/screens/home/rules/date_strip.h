#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The home screen's horizontal strip of days: which day each cell shows, how it looks, and
// where to scroll so that the selected day sits in the middle of the window.
namespace date_strip {

inline constexpr int kDayCount = 365;
inline constexpr int kDaysBeforeToday = 30;
inline constexpr int kCellExtent = 66; // a 58-pixel cell with 4 pixels on either side

inline constexpr quint32 kPrimary = 0xFF5B8DEF; // the theme's primary colour
inline constexpr quint32 kPlainFill = 0xFFF8FAFC;
inline constexpr quint32 kWeekdayColor = 0xFF94A3B8;
inline constexpr quint32 kWeekendColor = 0xFFEF5350;
inline constexpr quint32 kNumberColor = 0xFF1E293B;
inline constexpr quint32 kWhite = 0xFFFFFFFF;

// Cell `index` (0 … 364) shows today − 30 + index. Calendar days, not 24-hour steps, so a
// daylight-saving change neither repeats nor skips a day.
QDate dayAt(QDate today, int index);
// The cell showing `day`, or nothing for a day outside the strip.
std::optional<int> indexOf(QDate today, QDate day);

// "yyyy年M月" of the selected day, e.g. 2025年3月.
QString headerText(QDate selected);
// The "今天" pill at the end of the header shows only while today is selected.
bool showsTodayPill(QDate selected, QDate today);
QString todayPillText();

// The zh_CN short weekday, 周一 … 周日.
QString weekdayText(QDate day);
// The day of the month without a leading zero.
QString dayNumberText(QDate day);

enum class CellState { selected, today, other };

struct CellLook
{
    CellState state = CellState::other;
    // Top and bottom of a vertical gradient; the same colour for a flat fill.
    quint32 fillTop = 0;
    quint32 fillBottom = 0;
    quint32 border = 0;
    double borderWidth = 0;
    bool shadow = false;
    quint32 weekdayColor = 0;
    quint32 numberColor = 0;

    friend bool operator==(const CellLook &, const CellLook &) = default;
};

CellLook cellLook(QDate day, QDate selected, QDate today);

// The scroll offset that centres the selected day's cell in a window `windowWidth` wide,
// clamped to what the strip can scroll. A day outside the strip scrolls as far as it can
// towards it.
double centredOffset(QDate selected, QDate today, double windowWidth, double maxScrollOffset);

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

    // Where to scroll for `selected`, or nothing: before the strip is laid out
    // (`maxScrollOffset` unknown), while the user drags it, or when it already shows that day.
    std::optional<StripScroll> scrollToSelectedDate(
        QDate selected, QDate today, double windowWidth, std::optional<double> maxScrollOffset);

private:
    std::optional<QDate> m_lastScrolledTo;
    bool m_userScrolling = false;
};

} // namespace date_strip
