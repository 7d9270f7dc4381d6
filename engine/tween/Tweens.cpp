/*
 * Turns typed setters and getters into value tweens in the store. Each To overload packs its end
 * points into a vec4, wraps the user's functions where they need converting, and returns a handle;
 * the setter is not called before the tween is first rendered. Overloads with a getter leave the
 * start value open until then. The remaining methods forward to the current runtime's store.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/internal/TweenStore.h"

namespace engine {

namespace {
using detail::TweenStore;
using detail::ValueShape;

glm::vec4 QuatVec(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
}  // namespace

Tween Tweens::To(std::function<void(float)> setter, float from, float to, float duration) {
    // Index 0 picks the plain float alternative of the setter, which RenderValue calls with v.x
    // and no wrapper in between.
    return Tween(TweenStore::Get().CreateValue(ValueShape::Lerp, duration, {from, 0, 0, 0}, {to, 0, 0, 0},
                                               detail::TweenSetter(std::in_place_index<0>, std::move(setter))));
}

Tween Tweens::To(std::function<void(glm::vec2)> setter, glm::vec2 from, glm::vec2 to, float duration) {
    // The unused components are 0 at both ends and stay 0, so the wrapper can drop them.
    return Tween(
        TweenStore::Get().CreateValue(ValueShape::Lerp, duration, {from, 0, 0}, {to, 0, 0},
                                      [setter = std::move(setter)](const glm::vec4& v) { setter(glm::vec2(v)); }));
}

Tween Tweens::To(std::function<void(glm::vec3)> setter, glm::vec3 from, glm::vec3 to, float duration) {
    return Tween(
        TweenStore::Get().CreateValue(ValueShape::Lerp, duration, {from, 0}, {to, 0},
                                      [setter = std::move(setter)](const glm::vec4& v) { setter(glm::vec3(v)); }));
}

Tween Tweens::To(std::function<void(Color)> setter, Color from, Color to, float duration) {
    return Tween(
        TweenStore::Get().CreateValue(ValueShape::Lerp, duration, from.vec(), to.vec(),
                                      [setter = std::move(setter)](const glm::vec4& v) { setter(Color::FromVec(v)); }));
}

Tween Tweens::To(std::function<void(glm::quat)> setter, glm::quat from, glm::quat to, float duration) {
    return Tween(TweenStore::Get().CreateValue(ValueShape::Slerp, duration, QuatVec(from), QuatVec(to),
                                               [setter = std::move(setter)](const glm::vec4& v) {
                                                   // Unpacks in the order that QuatVec packs: x, y, z,
                                                   // then w.
                                                   glm::quat q;
                                                   q.x = v.x;
                                                   q.y = v.y;
                                                   q.z = v.z;
                                                   q.w = v.w;
                                                   // Relative and incremental rotations are products of
                                                   // quaternions and drift from unit length through
                                                   // rounding, so the setter gets a normalized one.
                                                   setter(glm::normalize(q));
                                               }));
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    // The zero vector is not shown: StartRecord takes the getter's result as the start instead.
    return Tween(TweenStore::Get().CreateValue(ValueShape::Lerp, duration, glm::vec4(0.f), {to, 0, 0, 0},
                                               detail::TweenSetter(std::in_place_index<0>, std::move(setter)),
                                               [getter = std::move(getter)] { return glm::vec4(getter(), 0, 0, 0); }));
}

Tween Tweens::To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 to,
                 float duration) {
    // Both functions are moved into the wrappers, so whatever they capture lives until the killed
    // tween's slot is flushed.
    return Tween(TweenStore::Get().CreateValue(
        ValueShape::Lerp, duration, glm::vec4(0.f), {to, 0, 0},
        [setter = std::move(setter)](const glm::vec4& v) { setter(glm::vec2(v)); },
        [getter = std::move(getter)] { return glm::vec4(getter(), 0, 0); }));
}

Tween Tweens::To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 to,
                 float duration) {
    return Tween(TweenStore::Get().CreateValue(
        ValueShape::Lerp, duration, glm::vec4(0.f), {to, 0},
        [setter = std::move(setter)](const glm::vec4& v) { setter(glm::vec3(v)); },
        [getter = std::move(getter)] { return glm::vec4(getter(), 0); }));
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration) {
    return Tween(TweenStore::Get().CreateValue(
        ValueShape::Lerp, duration, glm::vec4(0.f), to.vec(),
        [setter = std::move(setter)](const glm::vec4& v) { setter(Color::FromVec(v)); },
        [getter = std::move(getter)] { return getter().vec(); }));
}

// The type is qualified because the method's own name hides it inside Tweens. A new sequence has a
// duration of 0 until Adopt stretches it.
engine::Sequence Tweens::Sequence() { return engine::Sequence(TweenStore::Get().Create(detail::TweenKind::Sequence)); }

// With complete set, each match is first rendered at its end and its OnComplete runs, unless it
// loops endlessly.
int Tweens::Kill(Handle target, bool complete) { return TweenStore::Get().KillTarget(target, complete); }

void Tweens::KillAll() { TweenStore::Get().KillAll(); }

int Tweens::ActiveCount() { return TweenStore::Get().ActiveCount(); }

// Both times are passed on because each free-standing record picks one by its unscaled flag; a
// sequence's children follow the sequence's time.
void Tweens::Update(float dt, float unscaledDt) { TweenStore::Get().Update(dt, unscaledDt); }

}  // namespace engine
