#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "world/InteractiveObjects.h"

namespace engine {
class BoxCollider;
class SceneObject;
class Text;
}  // namespace engine
class BreakingWallParts;
class BreakingWallTrigger;
class DOScaleAnim;

// A wall that blocks the way until enough zombies have thrown themselves at it: the first one
// knocks out half of its pieces, the next ones break it down.
class BreakingWall : public InteractiveObjects {
public:
    int Count = 2;  // zombies needed to break the wall
    int currentCount = 0;
    std::vector<engine::Ref<BreakingWallParts>> breakingWallParts;
    engine::Ref<BreakingWallTrigger> trigger;
    engine::Ref<engine::BoxCollider> boxCollider;  // on the wall's own object: blocks the way
    float force = 10.f;
    engine::Ref<engine::SceneObject> center;  // the pieces fly away from here
    engine::Ref<engine::Text> text;           // "taken/Count"
    engine::Ref<::DOScaleAnim> DOScaleAnim;   // the shrink played when the wall breaks

    void Init(int floorNumber) override;
    // A zombie reaches the wall; true when the wall takes it (the zombie then dies).
    bool AddZombie();
    bool IsHaveZombies() const override;
    // Half of the pieces (rounded up), drawn at random without repeats.
    std::vector<BreakingWallParts*> GetRandomObjects(const std::vector<BreakingWallParts*>& originalList) const;

private:
    glm::vec3 ForceOf(const BreakingWallParts& part) const;
    void BreakWall();
    void RefreshText();
};
