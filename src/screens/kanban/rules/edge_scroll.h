#pragma once

// Scrolling a view while something is dragged near one of its ends: within kEdge pixels of
// an end the view moves towards it, faster the closer the pointer is, and never past its
// bounds. Without it a drag could not reach what lies outside the view.
namespace edge_scroll {

inline constexpr double kEdge = 48;
inline constexpr double kFastestStep = 20;

// The view's next position for one step of the drag timer. `pointer` is measured from the
// view's start; `position` runs from `minPosition` to `maxPosition`.
[[nodiscard]] double nextPosition(
    double pointer, double viewLength, double position, double minPosition, double maxPosition);

} // namespace edge_scroll
