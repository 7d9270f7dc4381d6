#pragma once
#include "engine/scene/Component.h"

// Stacks the active children of its object from the top down, centred as a block, spacing
// reference pixels apart: the card panel shows whichever cards were drawn without gaps.
class UIVerticalStack : public engine::Component {
public:
    float spacing = 40.f;

protected:
    void LateUpdate() override;
};
