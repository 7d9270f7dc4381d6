#pragma once
#include "characters/IsCharacterTrigger.h"
#include "game/world/Pipe.h"

namespace engine {
class SceneObject;
}

// One end of a pipe: a character walking in rides to the other end.
class PipeTrigger : public IsCharacterTrigger {
public:
    Pipe::PipeAnimationType pipeAnimationType = Pipe::PipeAnimationType::Up;  // Up on the lower end
    engine::Ref<engine::SceneObject> ExitPosition;  // where a rider coming out here steps to
    engine::Ref<Pipe> pipe;

    using IsCharacterTrigger::Init;
    void Init(Pipe& owner);
    void OnCharacterEnter(::Character* character) override;
    void OnCharacterExit(::Character*) override {}
};
