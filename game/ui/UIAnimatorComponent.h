#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}

enum class PositionAxis { Y = 0, X = 1, Z = 2 };
enum class RotationAxis { Y = 0, X = 1, Z = 2 };

// Hovering: one coordinate swings by positionDelta around the origin, cos(time × moveFrequency).
struct UIPositionComponent {
    float positionDelta = 1.f;
    float moveFrequency = 1.f;
    PositionAxis axis = PositionAxis::Y;
};

// Pulsing between targetScale and targetScale + scaleLength (loop), or growing once to it.
struct UIScaleComponent {
    bool loop = true;
    float scaleSpeed = 1.f;
    float scaleLength = 1.f;
    float targetScale = 1.f;
    float scalingTime = 0.f;
    float scalingElapsed = 0.f;  // not used
};

// Swinging between ±rotationAngle (limitRotation) or spinning at degreesPerSecond.
struct UIRotationComponent {
    float degreesPerSecond = 1.f;
    float rotationAngle = 45.f;
    bool limitRotation = false;
    RotationAxis axis = RotationAxis::Y;
    glm::vec3 rotation{0.f};
};

// One animated UI element: closed formulas of the game clock for position, scale and rotation.
struct UIAnimatorComponent {
    engine::Ref<engine::RectTransform> rectTransform;
    bool PositionComponentEnabled = false;
    UIPositionComponent PositionComponent;
    bool ScaleComponentEnabled = false;
    UIScaleComponent ScaleComponent;
    bool RotationComponentEnabled = false;
    UIRotationComponent RotationComponent;
    glm::vec3 originPosition{0.f};
    glm::vec3 originEulers{0.f};
    glm::vec3 originScale{1.f};

    // Captures the element's local position, Euler angles and scale.
    void Initialize();
    // One frame at game time `time` (seconds) after a frame of deltaTime seconds.
    void Step(double time, float deltaTime);
};

// The panel animation's record: the same element and flags, whose parts do nothing; only its
// origins are captured.
struct _UIAnimatorComponent {
    engine::Ref<engine::RectTransform> rectTransform;
    bool PositionComponentEnabled = false;
    bool ScaleComponentEnabled = false;
    bool RotationComponentEnabled = false;
    glm::vec3 originPosition{0.f};
    glm::vec3 originEulers{0.f};
    glm::vec3 originScale{1.f};

    void Initialize();
};

// A value rising from 0 to length and falling back, period 2 × length.
float PingPong(float t, float length);
