#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Template;
}
class Enemy;
class Grade;
class PipeTrigger;
class PlayerPipeList;
class Zombie;

// The horde of one level: the living zombies and those still rising, their numbers, the horde's
// cap, raising dead enemies, handing the player's targets to every zombie each frame, the pipes
// the horde follows the player through, and win and health bonuses. Lives on the level root;
// every zombie and spawn animation it makes becomes a child of that object.
//
// The list, the numbers and the counter are rebuilt from the level's zombies on each count
// update, so whoever reads them next sees the horde as it is. Only the pipe-list check, which
// walks every zombie's floor, waits for the next read of the horde (or the end of the frame):
// a burst of deaths costs one floor walk, not one per death.
class ZombieHandler : public engine::Component {
public:
    ZombieHandler();
    ~ZombieHandler() override;

    std::vector<engine::Ref<Zombie>> Zombies;   // living horde, hierarchy order, current after every count update
    std::vector<engine::Ref<Zombie>> Spawning;  // created for a dead enemy, inactive, counted
    Grade* zombieCount = nullptr;               // the permanent horde-size track
    engine::AssetRef<engine::Template> zombieTemplate;
    std::unique_ptr<::PlayerPipeList> PlayerPipeList;
    engine::AssetRef<engine::Template> zombieSpawnAnimation;  // authored on the level root

    // The manager of the level initialised last, or null.
    static ZombieHandler* Instance();

    int ZombieCount();
    int ZombieMax() const;
    // The most the horde can number on this level, which the counter shows: the cap, or the
    // level's own zombies where it hands the player more than the cap (a horde level played
    // from a fresh record). No dead enemy rises beyond the cap, so the horde never outgrows it.
    int HordeLimit() const;
    ::PipeTrigger* PipeTrigger() const;
    // The living horde, refreshed if a count update is pending.
    const std::vector<engine::Ref<Zombie>>& Horde();

    void Init(engine::AssetRef<engine::Template> zombieTemplate);
    void UpdateZombieCount();
    void SpawnZombieAnim(Enemy& enemy);
    Zombie* SpawnZombie(Enemy& enemy);
    void Spawned(Zombie& zombie);
    void RespawnEnemy(Enemy& enemy);
    void ZombieDeath(Zombie& zombie);
    void NumerateZombies();
    void UpdatePipeList();
    void PlayerGoToPipe(::PipeTrigger& pipe);
    void ZombiePipeEnd();
    void UpdateTarget();
    void AddHP(float hp);
    void Win();
    bool IsMaxZombie();
    std::vector<Zombie*> GetFirstTwoZombiesWithNumbers();
    void UpgradeCount();

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Runs the pipe-list check a count update left due, if any.
    void Refresh();
    int HordeSize() const;
    void RebuildZombies();
    bool IsWholeHordeOnPlayerFloor();
    void Unsubscribe();

    // Every zombie ever seen under the level root, in hierarchy order: the template's zombies
    // (found once, at Init) followed by those created since, in creation order. The count update
    // filters it instead of walking the whole level tree.
    std::vector<engine::Ref<Zombie>> known_;
    int made_ = 0;          // zombies given a place in the crowd so far, in the order of known_
    int levelZombies_ = 0;  // the zombies the level's template holds
    bool pipeCheckDue_ = false;
    int upgradeListener_ = 0;
};
