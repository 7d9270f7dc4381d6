#include "game/world/PlayerPipeList.h"

#include "game/world/PipeTrigger.h"

void PlayerPipeList::ThrowTube(PipeTrigger& pipeTrigger) { pipes.emplace_back(&pipeTrigger); }
