#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
}

// One loose brick of a breakable wall: held in place until knocked out, then flies and vanishes.
class BreakingWallParts : public engine::Component {
public:
    static constexpr float kVanishSeconds = 2.f;

    engine::Ref<engine::Rigidbody> RB;
    bool Geted = false;

    void Init();
    // Knocks the piece out with an impulse and a random spin; it is gone kVanishSeconds later.
    void SetVelocity(const glm::vec3& force);
};
