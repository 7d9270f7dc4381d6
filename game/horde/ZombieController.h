#pragma once
#include "characters/Controller.h"

class Character;
class Floor;
class InteractiveObjects;
class Ladder;
class Level;
class PipeTrigger;
class Player;
class Zombie;

// The movement brain of one zombie. Each frame it picks where to go (the horde's enemy, an
// interactive object the horde is to break, or after the player across floors by ladders and
// pipes) and drives the base floor and ladder moves with two axes. The horde manager writes
// the two targets every frame; this only chooses how to reach them.
class ZombieController : public Controller {
public:
    engine::Ref<::Zombie> Zombie;
    float HorizontalAxis = 0.f;
    float VerticalAxis = 0.f;  // chosen at ladder entry and kept for the whole climb
    engine::Ref<Character> aiTarget;
    engine::Ref<InteractiveObjects> interactive;

    void Init(::Zombie& zombie);

    ::Player* Player() const;
    ::Level* Level() const;
    ::Floor* ZombieFloor() const;
    ::Floor* PlayerFloor() const;
    float ZombieFloorNumber() const;
    float PlayerFloorNumber() const;

    // None when missing, dead or inactive.
    Character* AITarget() const;
    void AITarget(Character* value);
    // None when missing or when the horde cannot complete it.
    InteractiveObjects* InteractiveTarget() const;
    void InteractiveTarget(InteractiveObjects* value);
    bool IsHaveTaget() const;
    ::PipeTrigger* PipeTrigger() const;

    void Moving() override;
    void OnFloorMove() override;
    void OnLadderMove() override;
    float GetOnFloorSpeed() override;
    float GetOnLadderSpeed() override;

protected:
    void Update() override;

private:
    void MoveToEnemy(Character& target);
    void MoveToInteractive(InteractiveObjects& target);
    // Whether moving towards floorNumber took care of the zombie this frame.
    bool MoveToFloor(float floorNumber, ::Floor* zombieFloor);
    void FollowPlayerOnFloor();
    Ladder* TargetLadder(float floorNumber, ::Floor* zombieFloor) const;
    void LadderStep(Ladder* targetLadder);
    void AxisTowards(float targetX);
    bool AITargetOnZombieFloor() const;
};
