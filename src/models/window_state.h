#pragma once

#include <QList>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>

class Preferences;

// The window's rectangle and maximised flag as remembered between runs.
struct SavedWindowState
{
    std::optional<QRectF> bounds; // none when missing or unusable
    bool maximized = false;
};

// What the window is first shown with.
struct WindowOptions
{
    QSize size { 400, 600 };
    bool centered = true;
    QSize minimumSize { 400, 600 };
    QString title = QStringLiteral("Orvella");

    friend bool operator==(const WindowOptions &, const WindowOptions &) = default;
};

namespace window_state {

inline const QString kPreferenceKey = QStringLiteral("window_state");

// {"window_bounds":{"x":120.0,"y":80.0,"width":420.0,"height":640.0},"window_maximized":false}
QString encode(const QRectF &bounds, bool maximized);
// Throws FormatError for text that is not a JSON object. Bounds that are not an object or
// lack a number give no bounds, so such a state falls back to the default window.
SavedWindowState decode(const QString &text);

// Reads the preference; an unreadable value is logged with "Error loading window state: ".
std::optional<SavedWindowState> load(const Preferences &preferences);
// Writes the preference; a failure is logged with "Error saving window state: ".
void save(Preferences &preferences, const QRectF &bounds, bool maximized);

WindowOptions optionsFor(const std::optional<SavedWindowState> &saved);

// The saved rectangle put where the window can be seen and drawn: on the screen it overlaps
// most, or on the first when it overlaps none, no larger than that screen and wholly on it.
// `screens` are the screens' available geometries, the primary first. A window beyond every
// screen would be invisible, and one larger than any screen exhausts the graphics driver.
QRect placeOnScreens(const QRectF &bounds, const QList<QRect> &screens,
    QSize minimumSize = WindowOptions().minimumSize);

} // namespace window_state
