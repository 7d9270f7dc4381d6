#pragma once
#include <span>

#include "engine/ui/UiRect.h"

namespace engine {

// Whether two rectangles share more than an edge.
bool RectsOverlap(const UiRect& a, const UiRect& b);

// How far to lift box (straight up, y up) so that it overlaps none of the placed rectangles:
// 0 when it overlaps none, otherwise just clear of the highest one it runs into on the way up.
// Labels placed one after another this way stack into a column instead of covering each other.
float LiftClear(UiRect box, std::span<const UiRect> placed);

}  // namespace engine
