#pragma once
#include <glm/vec3.hpp>

#include "characters/IsPlayerTrigger.h"

namespace engine {
class SceneObject;
}

// Shows a wind effect whose size follows the player's distance to a reference point.
class PipeWindTrigger : public IsPlayerTrigger {
public:
    engine::Ref<engine::SceneObject> maxRage;  // the wind's reference point
    float range = 0.f;                         // measured at creation
    glm::vec3 startRange{1.f};                 // the wind's scale at maxRage
    glm::vec3 endRange{0.f};                   // the wind's scale at range or beyond
    engine::Ref<engine::SceneObject> wind;
    engine::Ref<::Player> player;

    void OnPlayerEnter(::Player* entered) override;
    void OnPlayerExit(::Player*) override;
    // Places the wind for the player's current distance.
    void Refresh();

protected:
    void Awake() override;
    void Update() override { Refresh(); }
};
