#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}
class InteractiveObjects;
class Ladder;
class Platform;

// One storey: its platforms (aligned to one walking height), the ladders starting on it and the
// interactive objects standing on it.
class Floor : public engine::Component {
public:
    std::vector<engine::Ref<Ladder>> Ladders;
    std::vector<engine::Ref<Platform>> Platforms;
    int FloorNumber = 0;
    std::vector<engine::Ref<::InteractiveObjects>> InteractiveObjects;

    // Initialises the ladders and platforms and aligns the platforms to the lowest surface.
    void Init();
    float GetLowestPlatform() const;
    // Takes its number and passes it to its interactive objects.
    void Numerate(int num);
    Ladder* GetNearestLadder(const engine::SceneObject& transform) const;

    float SurfacePosition() const { return surfacePosition_; }
    void SetSurfacePosition(float height) { surfacePosition_ = height; }

private:
    float surfacePosition_ = 0.f;
};
