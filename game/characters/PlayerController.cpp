/*
 * Turns joystick readings into movement calls, with Moving choosing the ladder or the floor branch
 * by the character's state. The dead-zone tests sit in the joystick handler; speeds come from the
 * character on floors and from the shared settings on ladders. Init must run before Moving, which
 * relies on character being set.
 */
#include "characters/PlayerController.h"

#include "audio/GameAudio.h"
#include "characters/AnimationController.h"
#include "characters/Character.h"
#include "characters/PlayerJoystickHandler.h"
#include "core/ControllerSettingsContainer.h"
#include "core/GameCore.h"
#include "engine/assets/Reflect.h"
#include "engine/input/Input.h"
#include "ui/GameUI.h"
#include "ui/UIGradeScreen.h"
#include "world/Ladder.h"

ENGINE_COMPONENT(PlayerController, Controller) {}

void PlayerController::Init() {
    character.Reset(GetComponent<Character>());
    playerJoystick.Reset(GetComponent<PlayerJoystickHandler>());
    if (playerJoystick) playerJoystick->Init();
}

void PlayerController::Moving() {
    if (character->IsOnLadder()) OnLadderMove();
    else OnFloorMove();
    // Runs after either branch, so letting go calls Stay even if this frame's stick reading still
    // caused a move.
    if (engine::Input::GetMouseButtonUp(0)) Stay();
}

void PlayerController::OnFloorMove() {
    PlayerJoystickHandler* stick = playerJoystick.get();
    if (!stick) return;
    if (stick->IsHorizontal()) FloorChangePosition(stick->Horizontal());
    else Stay();
    // Checked after the walking step, so one frame can both walk and enter. The ladder itself
    // decides whether this stick direction leads onto it from where the player stands.
    if (character->IsNearLadder() && stick->IsVertical() && character->Ladder &&
        character->Ladder->IsEnteringAxis(stick->Vertical(), object())) {
        if (GameUI* ui = GameUI::Instance(); ui && ui->GradeScreen) ui->GradeScreen->object().SetActive(false);
        character->LadderEnter();
        GameAudio::Play(SFXType::Climb, object().position());
    }
}

void PlayerController::OnLadderMove() {
    PlayerJoystickHandler* stick = playerJoystick.get();
    if (!stick) return;
    if (stick->IsVertical()) {
        // The border is tested before the step: a player already outside it leaves the ladder on a
        // vertical push instead of climbing further.
        if (character->InLadderBorder()) LadderChangePosition(stick->Vertical());
        else character->LadderExit();
    }
    if (stick->IsLadderHorizontal()) {
        LadderHorizontalMove(stick->Horizontal());
        // Tested after the sideways step, so the drop can follow in the same frame.
        if (character->Ladder && character->Ladder->DistanceHorizontalToPlayer(object())) character->DropFromLadder();
    }
    // With both axes inside their dead zones the ladder animation gets 0.
    if (!stick->IsVertical() && !stick->IsHorizontal() && character->AnimationController)
        character->AnimationController->SetLadderAnimation(0.f);
}

float PlayerController::GetOnFloorSpeed() { return character->Speed(); }

float PlayerController::GetOnLadderHorizontalSpeed() { return GameCore::ControllerSettings().LadderHorizontalSpeed; }

float PlayerController::GetOnLadderSpeed() { return GameCore::ControllerSettings().LadderSpeed; }
