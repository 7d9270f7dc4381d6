/*
 * Declares the player on top of Character: references to its helper components, overrides that add
 * player-only effects, and queries passed on to the helpers. The references start empty and are
 * filled by Init; a helper that is not found leaves its reference empty, so check before use.
 */
#pragma once
#include <glm/vec3.hpp>

#include "characters/Character.h"

class CombatTrigger;
struct ControllerSettingsContainer;
class Enemy;
class InteractiveObjects;
class PickUpsController;
class PlayerController;
class PlayerJoystickHandler;
class PlayerSphere;
class PlayerUpGradeMesh;

// The character the user steers and the horde follows; the level's singleton.
class Player : public Character {
public:
    // Null until a Player has run Init; a later Init by another Player replaces the reference.
    static Player* Instance() { return instance_.get(); }

    engine::Ref<::CombatTrigger> CombatTrigger;
    engine::Ref<PlayerSphere> playerSphere;
    engine::Ref<PickUpsController> PickUps;
    engine::Ref<PlayerJoystickHandler> joystickHandler;
    // Borrowed from GameCore, not owned; null before Init.
    const ControllerSettingsContainer* controllerSettingsContainer = nullptr;
    engine::Ref<::PlayerUpGradeMesh> PlayerUpGradeMesh;
    engine::Ref<PlayerController> controller;

    using Character::HP;
    // This override would hide the base's other HP overloads, such as the getter, without the
    // using line above.
    void HP(float value) override;
    void Init() override;
    void CreateAttackController() override;
    void CheckEndLevel() override;
    bool SetDead() override;
    float GetOnLevelSpeedGrade() override;
    float GetOnLevelHealthGrade() override;
    float GetOnLevelAttackGrade() override;

    bool IsOnPipe() const { return isOnPipe; }
    void IsOnPipe(bool value);
    void SetTraiderState(bool state);
    Enemy* GetTarget();
    InteractiveObjects* GetInteractiveObjects();
    glm::vec3 GetScale();

private:
    static engine::Ref<Player> instance_;
    bool isOnPipe = false;
};
