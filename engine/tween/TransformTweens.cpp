/*
 * Builds tweens that move, turn, scale, jump or shake a scene object. Each public function packs
 * its end value into a vec4 and passes ObjectTween a shape, a getter and a setter; ObjectTween
 * registers the tween in the store and ties it to the object. The shape decides how the value
 * travels, while the getter and setter decide which part of the transform it drives.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/scene/Ref.h"
#include "engine/scene/Component.h"
#include "engine/core/Euler.h"
#include "engine/tween/internal/TweenStore.h"

namespace engine {

namespace {

using detail::ValueShape;
using Getter = glm::vec4 (*)(const SceneObject&);
using Setter = void (*)(SceneObject&, const glm::vec4&);

// Components are matched by name here and in VecQuat, because glm's quaternion constructor takes w
// first.
glm::vec4 QuatVec(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat VecQuat(const glm::vec4& v) {
    glm::quat q;
    q.x = v.x;
    q.y = v.y;
    q.z = v.z;
    q.w = v.w;
    // Values blended component by component or rounded can drift from unit length, and a rotation
    // needs a unit quaternion.
    return glm::normalize(q);
}

// A tween of one transform value; the object is looked up through a weak reference each time.
Tween ObjectTween(SceneObject& object, ValueShape shape, float duration, glm::vec4 to, Getter get, Setter set,
                  glm::vec4 extra = glm::vec4(0.f)) {
    // The callbacks capture this weak reference and not the object, since the tween may outlive
    // it. Once the object is gone the setter does nothing and the getter returns zero.
    const Ref<SceneObject> ref(&object);
    const TweenId id = detail::TweenStore::Get().CreateValue(
        shape, duration, glm::vec4(0.f), to,
        [ref, set](const glm::vec4& v) {
            if (SceneObject* o = ref.get()) set(*o, v);
        },
        [ref, get] {
            const SceneObject* o = ref.get();
            return o ? get(*o) : glm::vec4(0.f);
        });
    // Holds the extra numbers of a shape: jump height and hop count for Jump, vibrato and
    // elasticity for Punch. Lerp and Slerp tweens leave it at zero.
    detail::TweenStore::Get().Find(id)->extra = extra;
    // The target handle is what links the tween's life to the object; the weak reference alone
    // would only silence it.
    return Tween(id).SetTarget(object.handle());
}

// The axis is a template parameter because Getter and Setter are plain function pointers: the
// lambdas may not capture, but they can use a compile-time constant.
template <int Axis>
Tween MoveAxis(SceneObject& object, float to, float duration) {
    glm::vec4 end(0.f);
    // The single value travels in x whichever axis is tweened; only the lambdas know the real
    // axis.
    end.x = to;
    return ObjectTween(
        object, ValueShape::Lerp, duration, end,
        [](const SceneObject& o) { return glm::vec4(o.position()[Axis], 0, 0, 0); },
        [](SceneObject& o, const glm::vec4& v) {
            // The position is read afresh on every update and one component replaced, so DOMoveX
            // and DOMoveY can run on the same object together.
            glm::vec3 p = o.position();
            p[Axis] = v.x;
            o.SetPosition(p);
        });
}

// The same scheme as MoveAxis, but relative to the parent, so the parent's own movement is not
// undone.
template <int Axis>
Tween LocalMoveAxis(SceneObject& object, float to, float duration) {
    glm::vec4 end(0.f);
    end.x = to;
    return ObjectTween(
        object, ValueShape::Lerp, duration, end,
        [](const SceneObject& o) { return glm::vec4(o.localPosition()[Axis], 0, 0, 0); },
        [](SceneObject& o, const glm::vec4& v) {
            glm::vec3 p = o.localPosition();
            p[Axis] = v.x;
            o.SetLocalPosition(p);
        });
}

// The getters pad w with 0 and the setters drop it, so three-component values fit the store's
// vec4.
glm::vec4 GetPosition(const SceneObject& o) { return glm::vec4(o.position(), 0.f); }
void SetPosition(SceneObject& o, const glm::vec4& v) { o.SetPosition(glm::vec3(v)); }
glm::vec4 GetLocalPosition(const SceneObject& o) { return glm::vec4(o.localPosition(), 0.f); }
void SetLocalPosition(SceneObject& o, const glm::vec4& v) { o.SetLocalPosition(glm::vec3(v)); }
glm::vec4 GetLocalScale(const SceneObject& o) { return glm::vec4(o.localScale(), 0.f); }
void SetLocalScale(SceneObject& o, const glm::vec4& v) { o.SetLocalScale(glm::vec3(v)); }

}  // namespace

// Writes all three components on each update, so an axis tween running on the same object would
// compete with it.
Tween DOMove(SceneObject& object, glm::vec3 to, float duration) {
    return ObjectTween(object, ValueShape::Lerp, duration, glm::vec4(to, 0.f), GetPosition, SetPosition);
}
Tween DOMoveX(SceneObject& object, float to, float duration) { return MoveAxis<0>(object, to, duration); }
Tween DOMoveY(SceneObject& object, float to, float duration) { return MoveAxis<1>(object, to, duration); }
Tween DOMoveZ(SceneObject& object, float to, float duration) { return MoveAxis<2>(object, to, duration); }

Tween DOLocalMove(SceneObject& object, glm::vec3 to, float duration) {
    return ObjectTween(object, ValueShape::Lerp, duration, glm::vec4(to, 0.f), GetLocalPosition, SetLocalPosition);
}
Tween DOLocalMoveX(SceneObject& object, float to, float duration) { return LocalMoveAxis<0>(object, to, duration); }
Tween DOLocalMoveY(SceneObject& object, float to, float duration) { return LocalMoveAxis<1>(object, to, duration); }
Tween DOLocalMoveZ(SceneObject& object, float to, float duration) { return LocalMoveAxis<2>(object, to, duration); }

Tween DORotate(SceneObject& object, glm::vec3 eulerDegrees, float duration, RotateMode mode) {
    // An end of 350 degrees is the same quaternion as -10, so from 0 this turns 10 degrees back.
    // Full turns vanish too: 720 equals no turn at all.
    if (mode == RotateMode::Fast)
        return ObjectTween(
            object, ValueShape::Slerp, duration, QuatVec(QuatFromEulerDegrees(eulerDegrees)),
            [](const SceneObject& o) { return QuatVec(o.rotation()); },
            [](SceneObject& o, const glm::vec4& v) { o.SetRotation(VecQuat(v)); });
    // Interpolates the angles as plain numbers, so from 0 to 720 the object passes 360 half way
    // and turns twice. The start angles are derived from the current quaternion.
    return ObjectTween(
        object, ValueShape::Lerp, duration, glm::vec4(eulerDegrees, 0.f),
        [](const SceneObject& o) { return glm::vec4(EulerDegreesFromQuat(o.rotation()), 0.f); },
        [](SceneObject& o, const glm::vec4& v) { o.SetRotation(QuatFromEulerDegrees(glm::vec3(v))); });
}

Tween DOLocalRotate(SceneObject& object, glm::vec3 eulerDegrees, float duration, RotateMode mode) {
    if (mode == RotateMode::Fast)
        return ObjectTween(
            object, ValueShape::Slerp, duration, QuatVec(QuatFromEulerDegrees(eulerDegrees)),
            [](const SceneObject& o) { return QuatVec(o.localRotation()); },
            [](SceneObject& o, const glm::vec4& v) { o.SetLocalRotation(VecQuat(v)); });
    // Unlike DORotate, this reads and writes the object's local Euler angles directly, with no
    // conversion here.
    return ObjectTween(
        object, ValueShape::Lerp, duration, glm::vec4(eulerDegrees, 0.f),
        [](const SceneObject& o) { return glm::vec4(o.localEulerAngles(), 0.f); },
        [](SceneObject& o, const glm::vec4& v) { o.SetLocalEulerAngles(glm::vec3(v)); });
}

Tween DOScale(SceneObject& object, glm::vec3 to, float duration) {
    return ObjectTween(object, ValueShape::Lerp, duration, glm::vec4(to, 0.f), GetLocalScale, SetLocalScale);
}
Tween DOScale(SceneObject& object, float to, float duration) { return DOScale(object, glm::vec3(to), duration); }

// The jump shares DOMove's getter and setter; only the shape and its two numbers differ. A
// numJumps of 0 or less counts as one hop.
Tween DOJump(SceneObject& object, glm::vec3 endPosition, float jumpPower, int numJumps, float duration) {
    return ObjectTween(object, ValueShape::Jump, duration, glm::vec4(endPosition, 0.f), GetPosition, SetPosition,
                       glm::vec4(jumpPower, static_cast<float>(std::max(1, numJumps)), 0.f, 0.f));
}

// The vec4 carries the size of the swing, not an end value: the scale returns to where it began.
// Vibrato is raised to at least 1 and elasticity held within 0..1.
Tween DOPunchScale(SceneObject& object, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return ObjectTween(object, ValueShape::Punch, duration, glm::vec4(punch, 0.f), GetLocalScale, SetLocalScale,
                       glm::vec4(static_cast<float>(std::max(1, vibrato)), glm::clamp(elasticity, 0.f, 1.f), 0, 0));
}

// Works on the local position, so a shaking child still follows a moving parent.
Tween DOPunchPosition(SceneObject& object, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return ObjectTween(object, ValueShape::Punch, duration, glm::vec4(punch, 0.f), GetLocalPosition, SetLocalPosition,
                       glm::vec4(static_cast<float>(std::max(1, vibrato)), glm::clamp(elasticity, 0.f, 1.f), 0, 0));
}

// The punch is in degrees for each Euler angle, which is why it goes through the local Euler
// angles and not a quaternion.
Tween DOPunchRotation(SceneObject& object, glm::vec3 punchDegrees, float duration, int vibrato, float elasticity) {
    return ObjectTween(
        object, ValueShape::Punch, duration, glm::vec4(punchDegrees, 0.f),
        [](const SceneObject& o) { return glm::vec4(o.localEulerAngles(), 0.f); },
        [](SceneObject& o, const glm::vec4& v) { o.SetLocalEulerAngles(glm::vec3(v)); },
        glm::vec4(static_cast<float>(std::max(1, vibrato)), glm::clamp(elasticity, 0.f, 1.f), 0, 0));
}

}  // namespace engine
