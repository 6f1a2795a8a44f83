#pragma once

#include "models/kanban.h"

#include <QList>
#include <QString>

#include <optional>

// The colour facts and palettes that every Kanban view shares. Colours are ARGB values; the
// views map the facts (dark or not) to Theme colours and show the data colours as they are.
namespace kanban_colors {

// One palette entry; none stands for "no colour".
using Swatch = std::optional<ColorValue>;

// WCAG 2.0 relative luminance of the colour's red, green and blue; alpha is ignored.
[[nodiscard]] double relativeLuminance(ColorValue color);
// White text goes on a dark colour: its luminance lies strictly below 0.5.
[[nodiscard]] bool isColorDark(ColorValue color);
// The colour a tint of `color` at `alpha` shows over `surface`: the surface's colour where the
// tint lets it through. The result is opaque.
[[nodiscard]] ColorValue tintOver(ColorValue color, double alpha, ColorValue surface);
// Whether a chip filled with a tint of `color` reads in white: the fill as drawn is dark.
[[nodiscard]] bool isTintDark(ColorValue color, double alpha, ColorValue surface);
// The hex bar and the preview switch to dark text only above 0.5.
[[nodiscard]] bool takesDarkText(ColorValue color);

// "#" and the value in upper-case hexadecimal, at least six digits: an opaque colour reads
// "#FF…" with all eight.
[[nodiscard]] QString hexText(ColorValue color);
// A slider position (0 … 1) as a channel byte: times 255, halves rounded away from zero.
[[nodiscard]] int channelByte(double position);
// The opaque colour of three slider positions; each byte keeps its low 8 bits.
[[nodiscard]] ColorValue sliderColor(double red, double green, double blue);

// The column editor's and the task dialog's palette, "no colour" first.
[[nodiscard]] const QList<Swatch> &columnPalette();
// The board background picker's palette, "no colour" first.
[[nodiscard]] const QList<Swatch> &boardPalette();
// The label editor's palette; a label always has a colour.
[[nodiscard]] const QList<Swatch> &labelPalette();

} // namespace kanban_colors
