#pragma once
#include <vector>

#include "engine/scene/Ref.h"
#include "world/InteractiveObjects.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Text;
}  // namespace engine
class BuildingFloorZombie;
class DOScaleAnim;

// A storey the player takes over by walking in with two zombies: they fly in and are replaced
// by the building's own figures.
class BuildingFloor : public InteractiveObjects {
public:
    std::vector<engine::Ref<BuildingFloorZombie>> Zombies;  // hidden until the building is taken
    int ZombieCount = 2;
    engine::Ref<engine::Text> TextCount;
    engine::Ref<DOScaleAnim> disableScale;                       // played when the building is taken
    std::vector<engine::Ref<engine::ParticleSystem>> particles;  // played when the take-over ends
    bool Looted = false;

    void Init(int floorNumber) override;
    // The horde never walks to a building floor by itself.
    bool IsHaveZombies() const override { return false; }
    void StartAnimation();

private:
    void StartAnim();
};
