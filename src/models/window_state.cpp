#include "window_state.h"

#include "format_error.h"
#include "json_text.h"
#include "platform/preferences.h"

#include <QDebug>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace window_state {
namespace {

// Numbers are always written with a decimal point (120.0), as readers of the stored text
// expect a floating-point value.
QString decimal(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(value, 'f', 1);
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// No screen reaches this far; a window placed beyond it could not be shown, and its
// rectangle would not fit the integers a window's geometry is made of.
constexpr double kFarthestCoordinate = 1e7;

// A window's logical units are at most fractions of a pixel: kept to millionths, every
// usable value is written in at most 13 digits, which the JSON reader reads back exactly.
// Longer numbers do not survive a write and a read unchanged.
double toMillionths(double value)
{
    return std::round(value * 1e6) / 1e6;
}

std::optional<double> number(const boost::json::object &object, std::string_view key)
{
    const boost::json::value *value = object.if_contains(key);
    if (!value)
        return std::nullopt;
    double number = 0;
    if (value->is_double())
        number = value->get_double();
    else if (value->is_int64())
        number = double(value->get_int64());
    else if (value->is_uint64())
        number = double(value->get_uint64());
    else
        return std::nullopt;
    if (!std::isfinite(number) || std::abs(number) > kFarthestCoordinate)
        return std::nullopt;
    return toMillionths(number) + 0.0; // + 0.0: no negative zero
}

} // namespace

QString encode(const QRectF &bounds, bool maximized)
{
    return QStringLiteral(R"({"window_bounds":{"x":%1,"y":%2,"width":%3,"height":%4},)"
                          R"("window_maximized":%5})")
        .arg(decimal(bounds.x()), decimal(bounds.y()), decimal(bounds.width()),
            decimal(bounds.height()), maximized ? QStringLiteral("true") : QStringLiteral("false"));
}

SavedWindowState decode(const QString &text)
{
    const boost::json::value root = json_text::parse(text.toUtf8());
    if (!root.is_object())
        throw FormatError("window state: expected an object");
    const boost::json::object &object = root.get_object();
    SavedWindowState state;
    if (const boost::json::value *maximized = object.if_contains("window_maximized");
        maximized && maximized->is_bool())
        state.maximized = maximized->get_bool();
    if (const boost::json::value *bounds = object.if_contains("window_bounds");
        bounds && bounds->is_object()) {
        const boost::json::object &rect = bounds->get_object();
        const auto x = number(rect, "x");
        const auto y = number(rect, "y");
        const auto width = number(rect, "width");
        const auto height = number(rect, "height");
        if (x && y && width && height)
            state.bounds = QRectF(*x, *y, *width, *height);
    }
    return state;
}

std::optional<SavedWindowState> load(const Preferences &preferences)
{
    try {
        const std::optional<QString> text = preferences.textValue(kPreferenceKey);
        if (!text)
            return std::nullopt;
        return decode(*text);
    } catch (const std::exception &error) {
        qWarning().noquote() << QStringLiteral("Error loading window state: ")
                + QString::fromStdString(error.what());
        return std::nullopt;
    }
}

void save(Preferences &preferences, const QRectF &bounds, bool maximized)
{
    try {
        preferences.setText(kPreferenceKey, encode(bounds, maximized));
    } catch (const std::exception &error) {
        qWarning().noquote() << QStringLiteral("Error saving window state: ")
                + QString::fromStdString(error.what());
    }
}

WindowOptions optionsFor(const std::optional<SavedWindowState> &saved)
{
    WindowOptions options;
    if (saved && saved->bounds && !saved->maximized) {
        options.size = saved->bounds->size().toSize();
        options.centered = false;
    }
    return options;
}

QRect placeOnScreens(const QRectF &bounds, const QList<QRect> &screens, QSize minimumSize)
{
    const QRect saved = bounds.toRect();
    if (screens.isEmpty())
        return saved;
    const auto overlap = [&saved](const QRect &screen) {
        const QRect common = screen.intersected(saved);
        return qint64(common.width()) * common.height();
    };
    const QRect screen = *std::max_element(screens.cbegin(), screens.cend(),
        [&](const QRect &a, const QRect &b) { return overlap(a) < overlap(b); });
    const int width = std::clamp(saved.width(), 1, screen.width());
    const int height = std::clamp(saved.height(), 1, screen.height());
    // A smaller size is kept, as the window's minimum size enlarges it anyway; the window is
    // placed at the size it will have.
    const int shownWidth = std::max(width, std::min(minimumSize.width(), screen.width()));
    const int shownHeight = std::max(height, std::min(minimumSize.height(), screen.height()));
    const int x = std::clamp(saved.x(), screen.left(), screen.left() + screen.width() - shownWidth);
    const int y = std::clamp(saved.y(), screen.top(), screen.top() + screen.height() - shownHeight);
    return QRect(x, y, width, height);
}

} // namespace window_state
