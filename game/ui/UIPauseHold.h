#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

// Holds the game clock (time scale 0: no physics step, no timed routine, no move, no animation)
// while any of its screens is shown: the start screen, the settings screen, the pause screen.
// The level's own pause flag is left to the upgrade cards. Set every frame while holding, so a
// page shown again (which restores the time scale) does not release it; a change made in a
// frame takes effect from the next one.
class UIPauseHold : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> screens;

    bool Holding() const;

protected:
    void Update() override;

private:
    bool holding_ = false;
};
