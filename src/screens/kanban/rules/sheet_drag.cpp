/*
 * Drags a bottom panel: dragging up 100 from 300 (dy -100) wants 400. That height is clamped
 * between the range's fractions of `available`, and the drag is flagged to close when the wanted
 * height falls below the lowest.
 */
#include "sheet_drag.h"

#include <algorithm>

namespace sheet_drag {

Drag dragged(double startHeight, double dy, double available, Range range)
{
    const double wanted = startHeight - dy;
    const double lowest = available * range.minFraction;
    const double highest = available * range.maxFraction;
    return { std::clamp(wanted, lowest, highest), wanted < lowest };
}

} // namespace sheet_drag
