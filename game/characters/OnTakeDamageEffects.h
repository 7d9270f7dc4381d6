#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"

class DoSequenceJoin;

// The hit flash: authored tween groups played together whenever the character takes damage.
class OnTakeDamageEffects : public engine::Component {
public:
    std::vector<engine::Ref<DoSequenceJoin>> dOAnimations;

    // All active groups joined into one sequence, so they run together.
    engine::Sequence Play();
};
