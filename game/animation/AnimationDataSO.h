#pragma once
#include <glm/vec3.hpp>

#include "engine/assets/Asset.h"

struct BloopAnimation {
    int ChangeHookUpgradesCount = 4;
    glm::vec3 StartScale{1.f};
    glm::vec3 EndScale{1.f};
    float time = 0.1f;
};

// Data of a scale animation, kept for authors: {"type": "AnimationDataSO", "BloopAnimation": {...}}.
class AnimationDataSO : public engine::Asset {
public:
    ::BloopAnimation BloopAnimation;
};
