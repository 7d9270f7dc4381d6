#include "game/world/ExitTrigger.h"

#include "engine/assets/Reflect.h"
#include "game/world/Level.h"

ENGINE_COMPONENT(ExitTrigger, IsPlayerTrigger) {}

void ExitTrigger::OnPlayerEnter(::Player*) {
    if (Level* level = Level::Instance()) level->LevelWin();
}
