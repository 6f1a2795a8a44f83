#include "three_way_merge.h"

namespace three_way_merge {

Decision decide(Side here, Side outside, bool sameOnBothSides)
{
    switch (here) {
    case Side::unchanged:
        if (outside == Side::changed)
            return { Take::theirs, false };
        if (outside == Side::deleted)
            return { Take::neither, false };
        return { Take::ours, false };
    case Side::changed:
        // Ours stands; a change or deletion outside as well is a conflict, unless both sides
        // made the same change.
        return { Take::ours,
            outside == Side::deleted || (outside == Side::changed && !sameOnBothSides) };
    case Side::deleted:
        return { Take::neither, outside == Side::changed };
    case Side::added:
        return { Take::ours, outside == Side::added && !sameOnBothSides };
    case Side::absent:
        return { outside == Side::added ? Take::theirs : Take::neither, false };
    }
    return {};
}

} // namespace three_way_merge
