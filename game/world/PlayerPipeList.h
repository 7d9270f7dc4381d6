#pragma once
#include <vector>

#include "engine/scene/Ref.h"

class PipeTrigger;

// The entry ends of the pipes the player has ridden and the horde has not yet followed through,
// oldest first.
class PlayerPipeList {
public:
    std::vector<engine::Ref<PipeTrigger>> pipes;

    void ThrowTube(PipeTrigger& pipeTrigger);
    void ClearList() { pipes.clear(); }
};
