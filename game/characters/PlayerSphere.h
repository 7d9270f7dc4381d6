#pragma once
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
struct RaycastHit;
}
class Character;
class Enemy;
class InteractiveObjects;
class Player;

// The player's sensing sphere: each frame a sphere cast below and near the player collects the
// enemies (dead ones too) and breakable objects it touches; the horde takes its targets from the
// nearest of each.
class PlayerSphere : public engine::Component {
public:
    PlayerSphere();
    ~PlayerSphere() override;

    std::vector<engine::Ref<::Character>> enemies;
    std::vector<engine::Ref<InteractiveObjects>> interactiveObjects;
    engine::Ref<::Player> player;
    engine::Ref<::Character> Character;
    float radius = 1.f;
    float maxDistance = 2.f;
    engine::LayerMask layerMask;

    void Init(::Player* owner);
    Enemy* GetEnemy();
    InteractiveObjects* GetInteractiveObjects();
    // The entries that still exist, as components, into out (cleared first).
    template <class T>
    static void GetMono(const std::vector<engine::Ref<T>>& list, std::vector<engine::Component*>& out) {
        out.clear();
        for (const auto& entry : list)
            if (entry) out.push_back(entry.get());
    }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Component* Nearest(std::vector<engine::Component*>& alive);

    std::vector<engine::RaycastHit> hits_;   // reused by every cast
    std::vector<engine::Component*> alive_;  // reused by the nearest picks
};
