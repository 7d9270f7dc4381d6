/*
 * Checks that a motion still running when a character loses its last health does not undo the fall
 * once the motion ends. MotionScene adds a ladder and a pipe to the code-built level, StartMotion
 * sets a character moving on one of them, and the tests then take its health to zero and play on
 * past the end of the motion. Build has to come before StartMotion, which uses the ladder and pipe
 * pointers it fills.
 */
#include <gtest/gtest.h>

#include "HordeScene.h"
#include "world/Pipe.h"
#include "world/PipeAnimation.h"
#include "world/PipeTrigger.h"

namespace {

// Two floors joined by a ladder at x = 2 and a pipe at x = -6; a character killed half-way
// through a ladder step or a pipe ride.
struct MotionScene : HordeScene {
    Ladder* ladder = nullptr;
    Pipe* pipe = nullptr;

    void Build() {
        Floor& ground = AddFloor(0.f);
        AddFloor(4.f);
        ladder = &AddLadder(ground, 2.f, 4.f);
        engine::SceneObject& p = scene.CreateObject("Pipe", &root);
        pipe = &p.AddComponent<Pipe>();
        pipe->PipeAnimation = &scene.CreateObject("Body", &p).AddComponent<PipeAnimation>();
        pipe->PipeAnimation->time = 0.3f;  // a player's ride: 1.3 s
        pipe->downTrigger = &PipeEnd(p, "Down", 0.f);
        pipe->upTrigger = &PipeEnd(p, "Up", 4.f);
    }
    PipeTrigger& PipeEnd(engine::SceneObject& pipeObject, const char* name, float y) {
        engine::SceneObject& end = scene.CreateObject(name, &pipeObject);
        end.SetPosition({-6.f, y, 0.f});
        PipeTrigger& trigger = end.AddComponent<PipeTrigger>();
        trigger.ExitPosition = &end;
        return trigger;
    }
    // Starts the motion by direct calls, so the character need not walk to the ladder or pipe
    // first. LadderEnter takes no argument, so LadderTriggerEnter has to hand over the ladder
    // before it.
    void StartMotion(Character& character, bool byPipe) {
        if (byPipe) {
            pipe->SetAnimation(character, Pipe::PipeAnimationType::Up);
            return;
        }
        character.LadderTriggerEnter(ladder);
        character.LadderEnter();
    }
};

TEST(DeathInMotion, ACharacterKilledOnALadderStepOrInAPipeStaysDead) {
    struct Case {
        const char* what;
        bool zombie;
        bool byPipe;
    } cases[] = {{"zombie on a ladder step", true, false},
                 {"zombie in a pipe", true, true},
                 {"player on a ladder step", false, false},
                 {"player in a pipe", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MotionScene s;
        s.Build();
        Player& player = s.AddPlayer({0.f, 0.f, 0.f});
        Zombie& first = s.AddZombie({2.f, 0.f, 0.f});
        Zombie& second = s.AddZombie({-1.f, 0.f, 0.f});
        s.Start();
        Character& victim = c.zombie ? static_cast<Character&>(first) : player;
        s.StartMotion(victim, c.byPipe);
        ASSERT_TRUE(victim.IsOnAnim());
        s.Frames(2);
        victim.HP(0.f);
        ASSERT_TRUE(victim.IsDead());

        // 1.9 s is 114 frames, just short of the two seconds after which a dead zombie's object is
        // switched off.
        s.Play(1.9f);  // past the ladder step and the whole ride, before the body goes
        EXPECT_TRUE(victim.IsDead());
        if (!c.zombie) continue;
        s.horde.UpdateZombieCount();  // a recount leaves the body out
        EXPECT_EQ(s.horde.Horde(), std::vector<engine::Ref<Zombie>>{engine::Ref<Zombie>(&second)});
        EXPECT_EQ(second.Number, 1);
    }
}

TEST(DeathInMotion, ABigZombieFallingOnALadderStepLiesUntilItGetsUp) {
    MotionScene s;
    s.Build();
    Zombie& zombie = s.AddZombie({2.f, 0.f, 0.f});
    s.Start();
    zombie.SetBigZombie(1.f);
    s.StartMotion(zombie, false);
    zombie.HP(0.f);
    s.Play(0.5f);  // the step is over
    // Were the animation state cleared by the end of the ladder step, this check would fail while
    // the zombie is still down.
    EXPECT_TRUE(zombie.IsOnAnim());
    s.Play(2.f);  // up again
    EXPECT_TRUE(zombie.IsCharacterFree());
}

}  // namespace
