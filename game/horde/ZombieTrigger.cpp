/*
 * Overrides both character callbacks with empty bodies, so entering or leaving the volume changes
 * nothing.
 */
#include "horde/ZombieTrigger.h"

#include "engine/assets/Reflect.h"

ENGINE_COMPONENT(ZombieTrigger, IsCharacterTrigger) {}

void ZombieTrigger::Init(::Character* owner) { IsCharacterTrigger::Init(owner); }
void ZombieTrigger::OnCharacterEnter(::Character*) {}
void ZombieTrigger::OnCharacterExit(::Character*) {}
