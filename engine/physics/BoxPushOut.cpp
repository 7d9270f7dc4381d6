#include "engine/physics/internal/BoxPushOut.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kTouch = 1e-4f;  // overlaps this thin count as touching
}

glm::vec3 PushBoxOut(const Bounds& start, Bounds& moved, const Bounds& solid) {
    const glm::vec3 sLo = start.min(), sHi = start.max(), mLo = moved.min(), mHi = moved.max();
    const glm::vec3 lo = solid.min(), hi = solid.max();
    int apartAxis = -1, apartCount = 0;
    for (int k = 0; k < 3; ++k)
        if (mHi[k] <= lo[k] + kTouch || mLo[k] >= hi[k] - kTouch) {
            apartAxis = k;
            ++apartCount;
        }
    if (apartCount > 1) return glm::vec3(0.f);
    if (apartCount == 1) {
        // Apart at the end: only a box that went right through the solid in one step touched it.
        const int k = apartAxis;
        const bool through = (sHi[k] <= lo[k] + kTouch && mLo[k] >= hi[k] - kTouch) ||
                             (sLo[k] >= hi[k] - kTouch && mHi[k] <= lo[k] + kTouch);
        if (!through) return glm::vec3(0.f);
    }

    const glm::vec3 motion = moved.center - start.center;
    float enter = -INFINITY;
    int axis = -1;
    for (int k = 0; k < 3; ++k) {
        const bool apart = sHi[k] <= lo[k] + kTouch || sLo[k] >= hi[k] - kTouch;
        if (!apart) continue;
        // Separated on k at the start: the time the motion reaches the solid's face.
        const float gap = sHi[k] <= lo[k] + kTouch ? lo[k] - sHi[k] : sLo[k] - hi[k];
        const float speed = std::fabs(motion[k]);
        const float t = speed > 1e-9f ? std::fmax(gap, 0.f) / speed : 0.f;
        if (t > enter) {
            enter = t;
            axis = k;
        }
    }
    glm::vec3 normal(0.f);
    if (axis >= 0) {
        const bool fromBelow = sHi[axis] <= lo[axis] + kTouch;
        normal[axis] = fromBelow ? -1.f : 1.f;
        moved.center[axis] = fromBelow ? lo[axis] - moved.extents[axis] : hi[axis] + moved.extents[axis];
        return normal;
    }
    // Overlapping from the start: out along the shallowest way.
    float best = INFINITY;
    for (int k = 0; k < 3; ++k) {
        const float down = mHi[k] - lo[k], up = hi[k] - mLo[k];
        if (down < best) {
            best = down;
            axis = k;
            normal = glm::vec3(0.f);
            normal[k] = -1.f;
        }
        if (up < best) {
            best = up;
            axis = k;
            normal = glm::vec3(0.f);
            normal[k] = 1.f;
        }
    }
    moved.center[axis] += normal[axis] * best;
    return normal;
}

}  // namespace engine
