#pragma once
#include <functional>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Assert.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
class SceneObject;
class Template;
}  // namespace engine
class Character;
class Enemy;
class Floor;
class KamrigGameCamera;
class Pipe;
class Player;
class PlayerCameraHanlder;
class TraiderStand;
class XPHandler;
class ZombieHandler;

// The root of every level template: wires the level's parts together when the game core builds
// it, answers floor and nearest-enemy queries, holds the pause flag, and turns enemy deaths and
// the player's death into a win or a loss.
class Level : public engine::Component {
public:
    using OnPauseDelegate = std::function<void(bool state)>;  // the listeners of OnPause

    engine::AssetRef<engine::Material> skybox;  // sky material installed when the level starts
    engine::Color fogColor;

    std::vector<engine::Ref<Character>> characters;
    std::vector<engine::Ref<Floor>> Floors;
    engine::AssetRef<engine::Template> ZombieTemplate;
    engine::Ref<ZombieHandler> zombieHandler;
    engine::Ref<KamrigGameCamera> playerCamera;
    engine::Ref<TraiderStand> traiderStand;
    std::vector<engine::Ref<Pipe>> Pipes;
    engine::Ref<::PlayerCameraHanlder> PlayerCameraHanlder;
    engine::Ref<XPHandler> xPHandler;
    std::vector<engine::Ref<Enemy>> enemies;  // fixed for the whole level
    engine::Event<bool> OnPause;
    bool Win = false;

    // The level initialised last, or null.
    static Level* Instance();

    // Wires the level's parts in their fixed order and starts it; a level that fails the load
    // checks (see LevelValidator) is refused with the errors logged; warnings are logged and it runs.
    void Initialize();

    bool LevelStarted() const { return levelStarted_; }
    bool Pause() const { return pause; }
    void SetPause(bool paused);

    Floor* GetNearestFloor(const Character& character) const;
    Floor* GetFloorForNumber(float number) const;
    Enemy* GetClosestObject(const Player& targetObject) const;
    // The element nearest to origin; the list must not be empty.
    template <class T>
    T* GetNearest(const std::vector<T*>& originalList, const engine::Component& origin) const;
    static bool IsFirstObjectCloser(const engine::SceneObject& object1, const engine::SceneObject& object2,
                                    const engine::SceneObject& target);

    void SpawnZombie(Enemy& enemy);
    void EnemyDeath(Enemy& enemy);
    bool IsNeedArrow() const;
    bool IsOnRespawnAnim() const;
    void LevelWin();
    void SetLose();

    // Floors get consecutive numbers from 1 by rising surface height (hierarchy order on ties).
    void NumerateFloors();
    // Enemies of the level that are not dead.
    int AliveEnemies() const;
    // The money the level's kills have paid so far.
    int MoneyEarned() const { return moneyEarned_; }

private:
    static float DistanceSquared(const engine::Component& a, const engine::Component& b);

    bool levelStarted_ = false;
    bool pause = false;
    int moneyEarned_ = 0;
};

template <class T>
T* Level::GetNearest(const std::vector<T*>& originalList, const engine::Component& origin) const {
    ENGINE_ASSERT(!originalList.empty());
    T* nearest = originalList.front();
    float best = DistanceSquared(*nearest, origin);
    for (size_t i = 1; i < originalList.size(); ++i) {
        const float d = DistanceSquared(*originalList[i], origin);
        if (d < best) {
            best = d;
            nearest = originalList[i];
        }
    }
    return nearest;
}
