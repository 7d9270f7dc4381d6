/*
 * Wires the player's parts together in Init and adds player-only reactions to what Character does:
 * haptics and a camera jolt on damage, the lose state on death, a horde update when the pipe state
 * is set. Init publishes the singleton first, then gathers components, sets up health and builds
 * the attack controller last. GetTarget and GetInteractiveObjects ask the player sphere and give
 * null without one.
 */
#include "characters/Player.h"

#include "characters/KamrigGameCamera.h"

#include "characters/CombatTrigger.h"
#include "characters/PickUpsController.h"
#include "characters/PlayerAttackController.h"
#include "characters/PlayerController.h"
#include "characters/PlayerJoystickHandler.h"
#include "characters/PlayerSphere.h"
#include "characters/PlayerUpGradeMesh.h"
#include "core/ControllerSettingsContainer.h"
#include "core/GameCore.h"
#include "core/HapticManager.h"
#include "engine/assets/Reflect.h"
#include "engine/physics/Rigidbody.h"
#include "horde/ZombieHandler.h"
#include "ui/GameUI.h"
#include "upgrades/GradeHandler.h"
#include "world/Level.h"

ENGINE_COMPONENT(Player, Character) {}

engine::Ref<Player> Player::instance_;

namespace {
// Falls back to a default-constructed set while there is no GradeHandler; the set is static so
// that a reference to it stays valid after the return.
const OnLevelGrades& CurrentGrades() {
    static const OnLevelGrades none;
    const GradeHandler* grades = GradeHandler::Instance();
    return grades ? grades->OnLevelGrades : none;
}
}  // namespace

void Player::HP(float value) {
    // Compared before the base setter runs, while HP() still gives the old value. Only a drop
    // counts: 50 to 40 triggers the feedback, 40 to 50 or 50 to 50 does not.
    if (value < HP()) {
        HapticManager::HapticMedium();
        if (Level* level = Level::Instance(); level && level->playerCamera) level->playerCamera->ShakeOnHit();
    }
    Character::HP(value);
}

void Player::Init() {
    // Set before the rest, so that code called further down can already reach the player through
    // Instance().
    instance_.Reset(this);
    controllerSettingsContainer = &GameCore::ControllerSettings();
    Character::Init();
    engine::SceneObject& self = object();
    CombatTrigger.Reset(self.GetComponentInChildren<::CombatTrigger>());
    if (CombatTrigger) CombatTrigger->Character.Reset(this);
    playerSphere.Reset(self.GetComponentInChildren<PlayerSphere>());
    if (playerSphere) playerSphere->Init(this);
    PickUps.Reset(self.GetComponentInChildren<PickUpsController>());
    // Points into the shared settings rather than at a copy. It has to be set before
    // CreateAttackController, which hands the pointer on.
    defaultStats = &controllerSettingsContainer->defaultStats;
    InitHP();
    joystickHandler.Reset(self.GetComponent<PlayerJoystickHandler>());
    controller.Reset(self.GetComponent<PlayerController>());
    if (controller) controller->Init();
    PlayerUpGradeMesh.Reset(self.GetComponentInChildren<::PlayerUpGradeMesh>());
    if (PlayerUpGradeMesh) PlayerUpGradeMesh->Init(this);
    CreateAttackController();
}

void Player::CreateAttackController() {
    attackController = std::make_unique<PlayerAttackController>(defaultStats, this);
    // Bound after the assignment, so the new controller is already in place.
    BindAnimationFeedback();
}

void Player::CheckEndLevel() {
    Character::CheckEndLevel();
    const Level* level = Level::Instance();
    // With no level, or one that is not in its started state, the body turns kinematic and forces
    // and gravity stop moving it.
    if ((!level || !level->LevelStarted()) && RB) RB->SetKinematic(true);
}

bool Player::SetDead() {
    // The level is told of the loss before the base handles the death; the caller gets the base's
    // result.
    if (Level* level = Level::Instance()) level->SetLose();
    return Character::SetDead();
}

float Player::GetOnLevelSpeedGrade() { return CurrentGrades().PlayerSpeed; }
float Player::GetOnLevelHealthGrade() { return CurrentGrades().PlayerHealth; }
float Player::GetOnLevelAttackGrade() { return CurrentGrades().PlayerAttack; }

void Player::IsOnPipe(bool value) {
    isOnPipe = value;
    // The flag is stored first, so the horde's update can read the new state through IsOnPipe().
    if (ZombieHandler* horde = ZombieHandler::Instance()) horde->UpdatePipeList();
}

void Player::SetTraiderState(bool state) {
    if (GameUI* ui = GameUI::Instance()) ui->SetGradeScreenEnabled(state);
}

Enemy* Player::GetTarget() { return playerSphere ? playerSphere->GetEnemy() : nullptr; }

InteractiveObjects* Player::GetInteractiveObjects() {
    return playerSphere ? playerSphere->GetInteractiveObjects() : nullptr;
}

glm::vec3 Player::GetScale() { return PlayerUpGradeMesh ? PlayerUpGradeMesh->Scale : glm::vec3(1.f); }
