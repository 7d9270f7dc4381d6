/*
 * Switches the player's trader state on at entry and off at exit; both need a non-null player.
 */
#include "world/TraiderTrigger.h"

#include "characters/Player.h"
#include "engine/assets/Reflect.h"

ENGINE_COMPONENT(TraiderTrigger, IsPlayerTrigger) {}

void TraiderTrigger::OnPlayerEnter(::Player* player) { player->SetTraiderState(true); }

void TraiderTrigger::OnPlayerExit(::Player* player) { player->SetTraiderState(false); }
