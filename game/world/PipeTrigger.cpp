#include "game/world/PipeTrigger.h"

#include "characters/Character.h"
#include "engine/assets/Reflect.h"

ENGINE_COMPONENT(PipeTrigger, IsCharacterTrigger) {
    t.Field("pipeAnimationType", &PipeTrigger::pipeAnimationType);
    t.Field("ExitPosition", &PipeTrigger::ExitPosition);
}

void PipeTrigger::Init(Pipe& owner) { pipe = &owner; }

void PipeTrigger::OnCharacterEnter(::Character* character) {
    if (character && pipe) pipe->SetAnimation(*character, pipeAnimationType);
}
