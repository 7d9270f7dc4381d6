/*
 * Tells a character which ladder it has reached and when it has left, once Ladder::Init has linked
 * the trigger to its owner.
 */
#include "world/LadderTrigger.h"

#include "characters/Character.h"
#include "engine/assets/Reflect.h"
#include "world/Ladder.h"

ENGINE_COMPONENT(LadderTrigger, IsCharacterTrigger) {}

void LadderTrigger::Init(::Ladder& owner) { ladder = &owner; }

void LadderTrigger::OnCharacterEnter(::Character* character) {
    if (character) character->LadderTriggerEnter(ladder.get());
}

void LadderTrigger::OnCharacterExit(::Character* character) {
    if (character) character->LadderTriggerExit();
}
