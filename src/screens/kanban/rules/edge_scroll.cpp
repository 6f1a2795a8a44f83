#include "edge_scroll.h"

#include <algorithm>

namespace edge_scroll {
namespace {

// How far one step goes for a pointer `depth` pixels inside the edge zone (more beyond it).
double stepFor(double depth)
{
    return kFastestStep * std::clamp(depth / kEdge, 0.1, 1.0);
}

} // namespace

double nextPosition(
    double pointer, double viewLength, double position, double minPosition, double maxPosition)
{
    if (maxPosition <= minPosition || viewLength < 2 * kEdge)
        return position;
    double next = position;
    if (pointer < kEdge)
        next -= stepFor(kEdge - pointer);
    else if (pointer > viewLength - kEdge)
        next += stepFor(pointer - (viewLength - kEdge));
    else
        return position;
    return std::clamp(next, minPosition, maxPosition);
}

} // namespace edge_scroll
