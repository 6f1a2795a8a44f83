#pragma once

#include "kanban_colors.h"

// The colour chooser of the Kanban dialogs: a palette mode, in which a swatch is the selected
// colour, and a custom mode of red, green and blue sliders. Switching modes keeps both the
// selection and the sliders, so switching back restores what was there.
namespace color_chooser {

struct State
{
    QList<kanban_colors::Swatch> palette;
    kanban_colors::Swatch selected;
    bool customMode = false;
    // Slider positions, 0 … 1.
    double red = 0.5;
    double green = 0.5;
    double blue = 0.5;

    friend bool operator==(const State &, const State &) = default;
};

enum class Channel { red, green, blue };

// Starts on `color`: selected, the sliders at its bytes (0.5 each without a colour), and
// custom mode exactly when it is a colour that the palette lacks.
[[nodiscard]] State start(const QList<kanban_colors::Swatch> &palette, kanban_colors::Swatch color);
// Tapping swatch `index`: it becomes the selection, custom mode ends, and a colour moves the
// sliders to its bytes.
[[nodiscard]] State pick(State state, qsizetype index);
[[nodiscard]] State toggleMode(State state);
[[nodiscard]] State setChannel(State state, Channel channel, double position);
[[nodiscard]] double channel(const State &state, Channel channel);

// The slider colour in custom mode, the selection in palette mode.
[[nodiscard]] kanban_colors::Swatch currentColorValue(const State &state);
// A swatch is marked only in palette mode, when it is the selection.
[[nodiscard]] bool isMarked(const State &state, qsizetype index);

} // namespace color_chooser
