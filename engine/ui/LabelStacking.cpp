#include "engine/ui/internal/LabelStacking.h"

namespace engine {

bool RectsOverlap(const UiRect& a, const UiRect& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

float LiftClear(UiRect box, std::span<const UiRect> placed) {
    // Each lift only moves the box up past one rectangle, which it cannot meet again: at most
    // one pass per placed rectangle.
    float lift = 0.f;
    for (bool moved = true; moved;) {
        moved = false;
        for (const UiRect& other : placed) {
            if (!RectsOverlap(box, other)) continue;
            const float step = other.yMax - box.yMin;
            box.yMin += step;
            box.yMax += step;
            lift += step;
            moved = true;
        }
    }
    return lift;
}

}  // namespace engine
