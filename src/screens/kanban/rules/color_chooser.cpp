/*
 * Pure transitions for the colour chooser: each function takes a State by value and returns the
 * changed copy, which the caller keeps in place of the old one. start seeds it from a colour, pick
 * and toggleMode switch between palette and custom mode, and setChannel moves one slider.
 * currentColorValue reads the colour the chooser stands on. Selection and sliders are stored
 * apart, so a mode switch loses neither.
 */
#include "color_chooser.h"

#include <algorithm>

namespace color_chooser {
namespace {

void moveSlidersTo(State &state, ColorValue color)
{
    // Splits the ARGB value into its three colour bytes as 0…1 positions and drops alpha;
    // 0xFFFF8000 gives red 1.0, green 128/255 ≈ 0.502 and blue 0.
    state.red = ((color >> 16) & 0xFF) / 255.0;
    state.green = ((color >> 8) & 0xFF) / 255.0;
    state.blue = (color & 0xFF) / 255.0;
}

} // namespace

State start(const QList<kanban_colors::Swatch> &palette, kanban_colors::Swatch color)
{
    State state { .palette = palette, .selected = color };
    // Without a colour the sliders keep their 0.5 defaults and palette mode stays on.
    if (color) {
        moveSlidersTo(state, *color);
        state.customMode = !palette.contains(color);
    }
    return state;
}

State pick(State state, qsizetype index)
{
    // An out-of-range index returns the state unchanged instead of failing.
    if (index < 0 || index >= state.palette.size())
        return state;
    state.selected = state.palette.at(index);
    state.customMode = false;
    // A "no colour" swatch becomes the selection but leaves the sliders where they were.
    if (state.selected)
        moveSlidersTo(state, *state.selected);
    return state;
}

State toggleMode(State state)
{
    state.customMode = !state.customMode;
    return state;
}

State setChannel(State state, Channel channel, double position)
{
    // Out-of-range positions are clamped, so 1.3 stores 1.0 and -0.2 stores 0.0.
    const double clamped = std::clamp(position, 0.0, 1.0);
    switch (channel) {
    case Channel::red:
        state.red = clamped;
        break;
    case Channel::green:
        state.green = clamped;
        break;
    case Channel::blue:
        state.blue = clamped;
        break;
    }
    return state;
}

double channel(const State &state, Channel channel)
{
    switch (channel) {
    case Channel::red:
        return state.red;
    case Channel::green:
        return state.green;
    case Channel::blue:
        return state.blue;
    }
    // Reached only for a value outside the three enumerators.
    return 0;
}

kanban_colors::Swatch currentColorValue(const State &state)
{
    if (state.customMode)
        return kanban_colors::sliderColor(state.red, state.green, state.blue);
    return state.selected;
}

bool isMarked(const State &state, qsizetype index)
{
    return !state.customMode && index >= 0 && index < state.palette.size()
        && state.palette.at(index) == state.selected;
}

} // namespace color_chooser
