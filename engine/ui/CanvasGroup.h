#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Settings for a whole UI subtree: its alpha multiplies every graphic below it; a group that is
// not interactable disables every selectable below it; one that does not block raycasts lets
// presses through its graphics. Nested groups combine (alphas multiply, flags AND).
class CanvasGroup : public Component {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
