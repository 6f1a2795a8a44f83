#pragma once

// The height of a bottom panel that the user drags by its grab bar: it follows the pointer
// between its lowest and highest height, and a release with the pointer below the lowest
// height closes the panel.
namespace sheet_drag {

struct Range
{
    double minFraction = 0;
    double maxFraction = 1;
};

struct Drag
{
    double height = 0;
    bool closesOnRelease = false;
};

// `startHeight` when the drag began, `dy` how far the pointer moved down since, `available`
// the height the window grants the panel.
[[nodiscard]] Drag dragged(double startHeight, double dy, double available, Range range);

} // namespace sheet_drag
