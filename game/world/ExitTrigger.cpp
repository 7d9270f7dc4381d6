/*
 * Reports a win when the player enters; Level ignores it unless a level is running.
 */
#include "world/ExitTrigger.h"

#include "engine/assets/Reflect.h"
#include "world/Level.h"

ENGINE_COMPONENT(ExitTrigger, IsPlayerTrigger) {}

void ExitTrigger::OnPlayerEnter(::Player*) {
    if (Level* level = Level::Instance()) level->LevelWin();
}
