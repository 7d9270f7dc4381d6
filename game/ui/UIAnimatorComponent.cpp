/*
 * Moves, scales and rotates one UI element frame by frame. Initialize has to run before Step,
 * because the position swing is built around the captured originPosition. The swing, the looping
 * pulse and the limited rotation are computed afresh from the game time, so they gather no error
 * over the frames. One-way growth and free spin instead add a deltaTime step to the previous
 * frame's value. Each of the three parts has its own flag, and they can run together.
 */
#include "ui/UIAnimatorComponent.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/assets/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

float PingPong(float t, float length) {
    // fmod by zero gives NaN, so a length of zero or less yields a constant 0 instead.
    if (length <= 0.f) return 0.f;
    // Folds the time into one period and mirrors its second half: with length 1, t = 0.5 stays
    // 0.5, while t = 1.75 gives 2 - 1.75 = 0.25.
    const float m = std::fmod(std::fabs(t), 2.f * length);
    return m <= length ? m : 2.f * length - m;
}

namespace {
// The coordinate an axis names: Y, X, Z in enum order; -1 outside the enum.
template <class Axis>
int Coordinate(Axis axis) {
    // The enums begin with Y, but a glm vector has x at index 0 and y at index 1, so the first two
    // values swap. Step skips the part when it gets -1.
    switch (static_cast<int>(axis)) {
        case 0: return 1;
        case 1: return 0;
        case 2: return 2;
        default: return -1;
    }
}

// Both record kinds capture the same origins of their element.
template <class Record>
void CaptureOrigins(Record& record) {
    if (engine::RectTransform* rect = record.rectTransform.get()) {
        const engine::SceneObject& o = rect->object();
        record.originPosition = o.localPosition();
        record.originEulers = o.localEulerAngles();
        record.originScale = o.localScale();
    }
}
}  // namespace

void UIAnimatorComponent::Initialize() { CaptureOrigins(*this); }

void UIAnimatorComponent::Step(double time, float deltaTime) {
    engine::RectTransform* rect = rectTransform.get();
    if (!rect) return;
    engine::SceneObject& o = rect->object();
    const float t = static_cast<float>(time);
    if (PositionComponentEnabled) {
        const UIPositionComponent& p = PositionComponent;
        if (const int c = Coordinate(p.axis); c >= 0) {
            // Starting from the origin puts the other two coordinates back each frame. As cos(0)
            // is 1, a positionDelta of 10 places the element at origin + 10 at time 0, not at the
            // origin.
            glm::vec3 position = originPosition;
            position[c] = originPosition[c] + p.positionDelta * std::cos(t * p.moveFrequency);
            o.SetLocalPosition(position);
        }
    }
    if (ScaleComponentEnabled) {
        UIScaleComponent& s = ScaleComponent;
        s.scalingTime = t * s.scaleSpeed;
        if (s.loop) {
            // Replaces the element's own scale on all three axes. One full pulse lasts 2 ×
            // scaleLength / scaleSpeed seconds: 0.5 and 0.25 give 4 seconds.
            o.SetLocalScale(glm::vec3(s.targetScale + PingPong(s.scalingTime, s.scaleLength)));
        } else if (o.localScale().x < s.targetScale) {
            const glm::vec3 target(s.targetScale);
            const glm::vec3 gap = target - o.localScale();
            const float step = deltaTime * s.scaleSpeed;
            // The step is measured along the line between the two scales, so growing from (0, 0,
            // 0) to (1, 1, 1) covers about 1.73 and takes that many seconds at scaleSpeed 1. When
            // the rest fits in one step the target is set exactly, which prevents overshoot.
            // Growth ends once x reaches targetScale.
            const float distance = glm::length(gap);
            o.SetLocalScale(distance <= step ? target : o.localScale() + gap / distance * step);
        }
    }
    if (RotationComponentEnabled) {
        UIRotationComponent& r = RotationComponent;
        const int c = Coordinate(r.axis);
        if (c >= 0 && r.limitRotation) {
            const float u = PingPong(t * r.degreesPerSecond, 1.f);
            // Smoothstep slows the swing at both ends: u = 0.25 gives 0.0625 × 2.5 = 0.15625,
            // which with a rotationAngle of 40 is -40 + 80 × 0.15625 = -27.5 degrees. In this mode
            // degreesPerSecond counts sweeps from one end to the other per second.
            const float smooth = u * u * (3.f - 2.f * u);
            glm::vec3 euler(0.f);
            euler[c] = glm::mix(-r.rotationAngle, r.rotationAngle, smooth);
            o.SetLocalEulerAngles(euler);
        } else if (c >= 0) {
            // The spin keeps its angle in rotation between frames: at 90 degrees per second, a
            // frame of 0.1 seconds adds 9. The other two axes are cleared.
            const float angle = r.rotation[c] + deltaTime * r.degreesPerSecond;
            r.rotation = glm::vec3(0.f);
            r.rotation[c] = angle;
            o.SetLocalEulerAngles(r.rotation);
        }
    }
}

void _UIAnimatorComponent::Initialize() { CaptureOrigins(*this); }

ENGINE_ENUM(PositionAxis, "Y", "X", "Z");
ENGINE_ENUM(RotationAxis, "Y", "X", "Z");
ENGINE_STRUCT(UIPositionComponent) {
    t.Field("positionDelta", &UIPositionComponent::positionDelta);
    t.Field("moveFrequency", &UIPositionComponent::moveFrequency);
    t.Field("axis", &UIPositionComponent::axis);
}
ENGINE_STRUCT(UIScaleComponent) {
    t.Field("loop", &UIScaleComponent::loop);
    t.Field("scaleSpeed", &UIScaleComponent::scaleSpeed);
    t.Field("scaleLength", &UIScaleComponent::scaleLength);
    t.Field("targetScale", &UIScaleComponent::targetScale);
}
ENGINE_STRUCT(UIRotationComponent) {
    t.Field("degreesPerSecond", &UIRotationComponent::degreesPerSecond);
    t.Field("rotationAngle", &UIRotationComponent::rotationAngle);
    t.Field("limitRotation", &UIRotationComponent::limitRotation);
    t.Field("axis", &UIRotationComponent::axis);
    // Registered because the free spin starts from this angle; scalingTime is left out above, as
    // Step recomputes it each frame.
    t.Field("rotation", &UIRotationComponent::rotation);
}
ENGINE_STRUCT(UIAnimatorComponent) {
    t.Field("rectTransform", &UIAnimatorComponent::rectTransform);
    t.Field("PositionComponentEnabled", &UIAnimatorComponent::PositionComponentEnabled);
    t.Field("PositionComponent", &UIAnimatorComponent::PositionComponent);
    t.Field("ScaleComponentEnabled", &UIAnimatorComponent::ScaleComponentEnabled);
    t.Field("ScaleComponent", &UIAnimatorComponent::ScaleComponent);
    t.Field("RotationComponentEnabled", &UIAnimatorComponent::RotationComponentEnabled);
    t.Field("RotationComponent", &UIAnimatorComponent::RotationComponent);
}
ENGINE_STRUCT(_UIAnimatorComponent) {
    t.Field("rectTransform", &_UIAnimatorComponent::rectTransform);
    t.Field("PositionComponentEnabled", &_UIAnimatorComponent::PositionComponentEnabled);
    t.Field("ScaleComponentEnabled", &_UIAnimatorComponent::ScaleComponentEnabled);
    t.Field("RotationComponentEnabled", &_UIAnimatorComponent::RotationComponentEnabled);
}
