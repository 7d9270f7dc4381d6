#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Character;

// On a character's visible body: while the character climbs, the body is drawn at its ladder's
// climbOffset (in front of the floor slab above, which the climber's head would otherwise pass
// through); otherwise, and once dead, where it was built, moved by its place in a crowd. Only the drawing moves: the character's
// own position, collider and triggers stay in the walking lane.
class LadderBodyOffset : public engine::Component {
public:
    engine::Ref<::Character> character;  // authored; the owner
    glm::vec3 spread{0.f};               // the body's place in a crowd, off while climbing

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    glm::vec3 rest_{0.f};
};
