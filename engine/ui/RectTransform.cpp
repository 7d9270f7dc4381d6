/*
 * Resolves anchors, pivot and offsets into a rectangle around the pivot plus a matrix from that
 * rectangle to the screen. ComputeIn does this for one element within a given parent; Compute
 * climbs to an enabled Canvas or the topmost RectTransform and applies ComputeIn on the way back
 * down. The public queries call Compute afresh, so they see field changes at once but cost more
 * the deeper the element sits. They neither read nor update the stored layout values.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/assets/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/internal/SafeArea.h"

namespace engine {

ENGINE_COMPONENT(RectTransform, engine::Component) {
    t.Field("anchorMin", &RectTransform::anchorMin);
    t.Field("anchorMax", &RectTransform::anchorMax);
    t.Field("pivot", &RectTransform::pivot);
    t.Field("anchoredPosition", &RectTransform::anchoredPosition);
    t.Field("sizeDelta", &RectTransform::sizeDelta);
}

namespace {

glm::mat3 Translation(glm::vec2 t) {
    glm::mat3 m(1.f);
    // glm indexes columns first, so the third column holds the translation.
    m[2][0] = t.x;
    m[2][1] = t.y;
    return m;
}

// The object's rotation seen from the front (its x and y axes projected on the screen plane,
// so a turn about y foreshortens) and its scale.
glm::mat3 RotationScale(const SceneObject& o) {
    const glm::mat3 r = glm::mat3_cast(o.localRotation());
    const glm::vec3 s = o.localScale();
    glm::mat3 m(1.f);
    m[0][0] = r[0][0] * s.x;
    m[0][1] = r[0][1] * s.x;
    m[1][0] = r[1][0] * s.y;
    m[1][1] = r[1][1] * s.y;
    return m;
}

}  // namespace

void RectTransform::ComputeIn(const UiRect& parentRect, const glm::mat3& parentMatrix, UiRect& rectOut,
                              glm::mat3& matrixOut) const {
    const SafeArea* safeArea = siblings().safeArea.get();
    const UiRect parent = safeArea && safeArea->enabled() ? safeArea->Clip(parentRect, parentMatrix) : parentRect;
    const glm::vec2 lo = parent.min() + anchorMin * parent.size();
    const glm::vec2 hi = parent.min() + anchorMax * parent.size();
    // For a parent spanning 0 to 200 in x, anchors 0 and 1, sizeDelta -20 and a centred pivot, the
    // size is 180, the pivot lands at 100 and the rectangle runs from -90 to 90, which covers 10
    // to 190 in the parent.
    const glm::vec2 size = hi - lo + sizeDelta;
    const glm::vec2 offset = glm::vec2(object().localPosition());
    const glm::vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition + offset;
    rectOut = UiRect{-pivot.x * size.x, -pivot.y * size.y, (1.f - pivot.x) * size.x, (1.f - pivot.y) * size.y};
    // Applied right to left: rotation and scale act while the pivot is the origin, then the pivot
    // moves into place, then the parent's map follows. Another order would turn the element around
    // the wrong point.
    matrixOut = parentMatrix * Translation(pivotAt) * RotationScale(object());
}

void RectTransform::Compute(UiRect& rectOut, glm::mat3& matrixOut) const {
    if (const Canvas* canvas = object().GetComponent<Canvas>(); canvas && canvas->enabled()) {
        // The zero matrix marks a canvas that could not be computed; its determinant of 0 is what
        // ScreenToLocal and ContainsScreenPoint test for.
        if (!canvas->ComputeRoot(rectOut, matrixOut)) matrixOut = glm::mat3(0.f);
        return;
    }
    const SceneObject* parent = object().parent();
    // Objects without a RectTransform pass their parent's rectangle through.
    while (parent && !parent->GetComponent<RectTransform>()) parent = parent->parent();
    if (!parent) {
        ComputeIn(UiRect{}, glm::mat3(1.f), rectOut, matrixOut);
        return;
    }
    UiRect parentRect;
    glm::mat3 parentMatrix;
    parent->GetComponent<RectTransform>()->Compute(parentRect, parentMatrix);
    ComputeIn(parentRect, parentMatrix, rectOut, matrixOut);
}

UiRect RectTransform::rect() const {
    UiRect r;
    glm::mat3 m;
    Compute(r, m);
    return r;
}

glm::mat3 RectTransform::localToScreen() const {
    UiRect r;
    glm::mat3 m;
    Compute(r, m);
    return m;
}

UiRect RectTransform::screenRect() const {
    UiRect r;
    glm::mat3 m;
    Compute(r, m);
    // All four corners are needed once the element is rotated: for a square turned by 45 degrees,
    // min and max alone would line up vertically and give bounds of no width.
    const glm::vec2 corners[4] = {Apply(m, r.min()), Apply(m, {r.xMax, r.yMin}), Apply(m, r.max()),
                                  Apply(m, {r.xMin, r.yMax})};
    UiRect out{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const glm::vec2& c : corners) {
        out.xMin = std::min(out.xMin, c.x);
        out.yMin = std::min(out.yMin, c.y);
        out.xMax = std::max(out.xMax, c.x);
        out.yMax = std::max(out.yMax, c.y);
    }
    return out;
}

glm::vec2 RectTransform::screenCenter() const {
    UiRect r;
    glm::mat3 m;
    Compute(r, m);
    return Apply(m, r.center());
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
    const glm::mat3 m = localToScreen();
    // Without an inverse the answer is the pivot itself, so callers cannot tell this case from a
    // real hit on the pivot.
    if (glm::determinant(m) == 0.f) return {0.f, 0.f};
    return Apply(glm::inverse(m), screenPoint);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    UiRect r;
    glm::mat3 m;
    Compute(r, m);
    // An element squashed to nothing, for example by a scale of 0, contains no point.
    if (glm::determinant(m) == 0.f) return false;
    return r.Contains(Apply(glm::inverse(m), screenPoint));
}

// Leaves the pivot alone: with sizeDelta at zero the rectangle spans the parent whatever the pivot
// is, provided the object has no local offset, turn or scale.
void RectTransform::Stretch() {
    anchorMin = {0.f, 0.f};
    anchorMax = {1.f, 1.f};
    anchoredPosition = {0.f, 0.f};
    sizeDelta = {0.f, 0.f};
}

}  // namespace engine
