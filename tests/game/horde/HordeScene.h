#pragma once
// A small level built in code for the horde and enemy tests: floors, an optional ladder, a
// player made of the parts the horde reads, and zombies and enemies from the shipped templates.
#include <string>

#include <glm/vec3.hpp>

#include "../../engine/scene/SceneTestUtil.h"
#include "../../support/LevelParts.h"
#include "characters/AnimationController.h"
#include "characters/HPController.h"
#include "characters/Player.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyController.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Tweens.h"
#include "horde/Zombie.h"
#include "horde/ZombieController.h"
#include "horde/ZombieHandler.h"
#include "upgrades/GradeHandler.h"
#include "world/Floor.h"
#include "world/Ladder.h"
#include "world/LadderBottomBorder.h"
#include "world/LadderTopBorder.h"
#include "world/LadderTrigger.h"
#include "world/Level.h"
#include "world/SurfacePosition.h"
#include "world/XPHandler.h"

struct HordeScene : SceneFixture {
    engine::LogCapture log;  // the bare level has no camera rig; its complaints stay here
    engine::SceneObject& root;
    Level& level;
    ZombieHandler& horde;
    GradeHandler* grades = nullptr;

    static constexpr const char* kZombie = "templates/characters/zombie.json";
    static constexpr const char* kSpawn = "templates/characters/spawn_zombie.json";
    static constexpr const char* kEnemy = "templates/characters/enemy.json";
    static constexpr const char* kBigEnemy = "templates/characters/big_enemy.json";

    HordeScene()
        : SceneFixture(engine::Modules::Physics | engine::Modules::Animation | engine::Modules::Tweens),
          root(scene.CreateObject("Level")), level(root.AddComponent<Level>()),
          horde(root.AddComponent<ZombieHandler>()) {
        engine::Assets::SetRoot(HORDE_ASSETS_DIR);
        engine::PhysicsSettings::LoadDefault();
        engine::Random::Global().Seed(7);
        root.AddComponent<XPHandler>();
        engine::SceneObject& core = scene.CreateObject("Core");
        grades = &core.AddComponent<GradeHandler>();
        grades->Init();
        level.ZombieTemplate.asset = engine::Assets::Get<engine::Template>(kZombie);
        horde.zombieSpawnAnimation.asset = engine::Assets::Get<engine::Template>(kSpawn);
    }

    // A floor whose walking surface is at height y, with a long solid platform.
    Floor& AddFloor(float y) { return LevelParts::AddFloor(scene, root, y, 80.f); }

    // A ladder at x under floor, from its surface up by height.
    Ladder& AddLadder(Floor& floor, float x, float height) {
        const float bottom = floor.object().GetComponentInChildren<SurfacePosition>()->object().position().y;
        engine::SceneObject& l = scene.CreateObject("Ladder", &floor.object());
        l.SetPosition({x, bottom, 0.f});
        Ladder& ladder = l.AddComponent<Ladder>();
        engine::SceneObject& top = scene.CreateObject("Top", &l);
        top.SetPosition({x, bottom + height, 0.f});
        ladder._topBorder.Reset(&top.AddComponent<LadderTopBorder>());
        engine::SceneObject& low = scene.CreateObject("Bottom", &l);
        low.SetPosition({x, bottom, 0.f});
        ladder._bottomBorder.Reset(&low.AddComponent<LadderBottomBorder>());
        engine::SceneObject& volume = scene.CreateObject("Trigger", &l);
        volume.SetLayer(engine::Layers::NameToLayer("Trigger"));
        volume.SetPosition({x, bottom + height / 2.f, 0.f});
        auto& box = volume.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {0.6f, height + 1.8f, 2.f};
        volume.AddComponent<LadderTrigger>();
        return ladder;
    }

    Player& AddPlayer(const glm::vec3& position) { return LevelParts::AddPlayer(scene, root, position); }

    engine::SceneObject& Spawn(const char* path, const glm::vec3& position) {
        engine::SceneObject* o = engine::Instantiate(*engine::Assets::Get<engine::Template>(path), &root);
        o->SetPosition(position);
        return *o;
    }
    Zombie& AddZombie(const glm::vec3& position) { return *Spawn(kZombie, position).GetComponent<Zombie>(); }
    Enemy& AddEnemy(const glm::vec3& position, const char* path = kEnemy) {
        return *Spawn(path, position).GetComponent<Enemy>();
    }

    void Start() { level.Initialize(); }
    // Seconds of play at 60 frames per second.
    void Play(float seconds) { Frames(static_cast<int>(seconds * 60.f + 0.5f)); }
    // The horde's maximum set to max through the in-level bonus on top of the track's value.
    void SetMax(int max) {
        grades->OnLevelGrades.MaxZombieCount = max - static_cast<int>(grades->ZombieCount()->GetValue());
    }
    static bool AnimatorBool(Character& character, const char* name) {
        engine::Animator* animator = character.object().GetComponentInChildren<engine::Animator>();
        return animator && animator->GetBool(name);
    }
};
