/*
 * Appends each ridden entry end in order, keeping repeated rides.
 */
#include "world/PlayerPipeList.h"

#include "world/PipeTrigger.h"

void PlayerPipeList::ThrowTube(PipeTrigger& pipeTrigger) { pipes.emplace_back(&pipeTrigger); }
