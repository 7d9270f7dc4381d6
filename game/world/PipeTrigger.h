#pragma once
#include "characters/IsCharacterTrigger.h"
#include "world/Pipe.h"

namespace engine {
class SceneObject;
}
class Player;

// One end of a pipe: a character walking in rides to the other end. The player this end has
// just let out is held back: still holding the stick it would walk straight in again and ride
// to and fro. It may go in once it has released the stick (and pushes towards the pipe again)
// or has walked off beyond the exit point.
class PipeTrigger : public IsCharacterTrigger {
public:
    Pipe::PipeAnimationType pipeAnimationType = Pipe::PipeAnimationType::Up;  // Up on the lower end
    engine::Ref<engine::SceneObject> ExitPosition;                            // where a rider coming out here steps to
    engine::Ref<Pipe> pipe;
    engine::Ref<Player> letOut;  // the player held back, or none

    // Beyond the exit point by this much, a player has walked off the end.
    static constexpr float kWalkOffMargin = 0.5f;

    using IsCharacterTrigger::Init;
    void Init(Pipe& owner);
    void OnCharacterEnter(::Character* character) override;
    void OnCharacterExit(::Character*) override {}
    // A ride of the player has just ended at this end.
    void LetOut(Player& player);
    bool HoldsBack(const ::Character& character) const;

protected:
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    bool WalkedOff(const Player& player) const;
    // Whether the stick is pushed, and when towards is set, pushed towards the pipe's mouth.
    bool StickPushed(const Player& player, bool towards) const;
};
