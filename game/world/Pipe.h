#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Character;
class PipeAnimation;
class PipeTrigger;

// Carries a character between its two ends without a ladder.
class Pipe : public engine::Component {
public:
    // The direction of a ride.
    enum class PipeAnimationType { Up = 0, Down = 1 };

    engine::Ref<PipeTrigger> upTrigger;
    engine::Ref<PipeTrigger> downTrigger;
    engine::Ref<::PipeAnimation> PipeAnimation;

    void Init();
    // Starts a ride of any character unless it is already in an animation or the level has ended.
    void SetAnimation(Character& player, PipeAnimationType pipeAnimation);
};
