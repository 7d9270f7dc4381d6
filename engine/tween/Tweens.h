#pragma once
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

// Factories and the frame phase of the tween store. New tweens play at once, first advanced
// by the next Update; rotations interpolate the shortest way.
class Tweens {
public:
    static Tween To(std::function<void(float)> setter, float from, float to, float duration);
    static Tween To(std::function<void(glm::vec2)> setter, glm::vec2 from, glm::vec2 to, float duration);
    static Tween To(std::function<void(glm::vec3)> setter, glm::vec3 from, glm::vec3 to, float duration);
    static Tween To(std::function<void(Color)> setter, Color from, Color to, float duration);
    static Tween To(std::function<void(glm::quat)> setter, glm::quat from, glm::quat to, float duration);
    // The same, reading the start value through getter when the tween starts (after its delay,
    // or when a sequence reaches it).
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    static Tween To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 to,
                    float duration);
    static Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 to,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration);
    static engine::Sequence Sequence();

    // Kills the free-standing tweens and sequences whose target is target; how many.
    static int Kill(Handle target, bool complete = false);
    static void KillAll();     // level teardown and tests; no callbacks run
    static int ActiveCount();  // live free-standing tweens and sequences

    // The frame phase: advances every playing tween by scaled or unscaled frame time.
    static void Update(float dt, float unscaledDt);
};

}  // namespace engine
