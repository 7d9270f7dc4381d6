#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

// A patrol end. It holds its world position every frame, so it may ride below the walking
// enemy in the template and still stay put in the world.
class EnemyWayPoint : public engine::Component {
public:
    glm::vec3 Position{0.f};

    void Init();

protected:
    void Update() override;

private:
    bool initialised_ = false;
};
