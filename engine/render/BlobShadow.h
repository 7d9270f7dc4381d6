#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

namespace engine {

// A soft dark disc on the ground under a character: drawn flat at the object's position plus
// `offset` (the root of a character stands at its feet). With `groundLayers` set it is cast
// straight down onto the first collider of those layers within `maxDistance`, fading with the
// height, and hidden when there is none (a character on a ladder keeps its shadow on the floor).
class BlobShadow : public Component {
public:
    float radius = 0.5f;
    float opacity = 0.35f;
    glm::vec3 offset{0.f, 0.02f, 0.f};
    LayerMask groundLayers;  // none: no ground search
    float maxDistance = 5.f;

    ~BlobShadow() override;
    static const std::vector<BlobShadow*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int registryIndex_ = -1;
};

}  // namespace engine
