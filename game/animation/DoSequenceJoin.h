#pragma once
#include <vector>

#include "animation/DOAnimation.h"
#include "engine/scene/Ref.h"

// Plays other records together: every member's sequence is joined at time 0.
class DoSequenceJoin : public DOAnimation {
public:
    std::vector<engine::Ref<DOAnimation>> tweens;
    std::vector<engine::Ref<engine::SceneObject>> enableOnStart;

    engine::Sequence PlayAnim() override;
};
