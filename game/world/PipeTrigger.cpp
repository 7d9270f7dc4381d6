/*
 * Turns characters touching a pipe end into ride requests to the owning pipe. Entering asks at
 * once; a player who stays inside asks again by pushing the stick towards the pipe. Both paths
 * respect letOut, which the ride's completion sets through LetOut and Update clears. Init must
 * have set the owner first, or the end stays inactive.
 */
#include "world/PipeTrigger.h"

#include <cmath>

#include "characters/Character.h"
#include "characters/Player.h"
#include "characters/PlayerJoystickHandler.h"
#include "engine/assets/Reflect.h"
#include "engine/physics/Collider.h"

ENGINE_COMPONENT(PipeTrigger, IsCharacterTrigger) {
    t.Field("pipeAnimationType", &PipeTrigger::pipeAnimationType);
    t.Field("ExitPosition", &PipeTrigger::ExitPosition);
}

void PipeTrigger::Init(Pipe& owner) { pipe = &owner; }

void PipeTrigger::LetOut(Player& player) { letOut.Reset(&player); }

bool PipeTrigger::HoldsBack(const ::Character& character) const { return letOut.get() == &character; }

void PipeTrigger::OnCharacterEnter(::Character* character) {
    if (character && pipe && !HoldsBack(*character)) pipe->SetAnimation(*character, pipeAnimationType);
}

void PipeTrigger::Update() {
    const Player* player = letOut.get();
    // The hold ends as soon as the stick has no horizontal push in either direction, or the player
    // is far enough away.
    if (player && (!StickPushed(*player, false) || WalkedOff(*player))) letOut.Reset();
}

void PipeTrigger::OnTriggerStay(engine::Collider& other) {
    // A player held back on entering stands inside; it goes in when it pushes towards the pipe.
    Player* player = other.object().GetComponent<Player>();
    if (player && pipe && player->IsCharacterFree() && !HoldsBack(*player) && StickPushed(*player, true))
        pipe->SetAnimation(*player, pipeAnimationType);
}

bool PipeTrigger::WalkedOff(const Player& player) const {
    // Without an exit point there is no distance to measure against, so the hold is dropped at the
    // next Update.
    if (!ExitPosition) return true;
    // With the mouth at x = 10 and the exit point at 8, the player has walked off when more than 2
    // + 0.5 away, on either side. The margin matters because a ride ends exactly at the exit
    // point.
    const float mouth = object().position().x;
    return std::fabs(player.object().position().x - mouth) >
           std::fabs(ExitPosition->position().x - mouth) + kWalkOffMargin;
}

bool PipeTrigger::StickPushed(const Player& player, bool towards) const {
    const PlayerJoystickHandler* stick = player.joystickHandler.get();
    if (!stick || !stick->IsHorizontal()) return false;
    if (!towards || !ExitPosition) return true;
    // The sign gives the direction into the pipe: mouth at 10 and exit point at 8 give 2, so a
    // stick at 0.5 counts as towards and one at -0.5 doesn't.
    const float inwards = object().position().x - ExitPosition->position().x;
    return stick->Horizontal() * inwards > 0.f;
}
