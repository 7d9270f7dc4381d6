/*
 * Narrows character contacts with a dynamic_cast to Player; a character of another type gives
 * null, and no player handler is called.
 */
#include "characters/IsPlayerTrigger.h"

#include "characters/Player.h"
#include "engine/assets/Reflect.h"

ENGINE_ABSTRACT_COMPONENT(IsPlayerTrigger, IsCharacterTrigger) {}

void IsPlayerTrigger::OnCharacterEnter(::Character* character) {
    if (auto* player = dynamic_cast<Player*>(character)) OnPlayerEnter(player);
}

void IsPlayerTrigger::OnCharacterExit(::Character* character) {
    if (auto* player = dynamic_cast<Player*>(character)) OnPlayerExit(player);
}
