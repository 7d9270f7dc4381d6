/*
 * Checks that animation calls on a mesh controller reach the animator's parameters, both when a
 * call repeats and when the state machine has changed a parameter itself. The fixture writes a
 * small machine to a temporary asset root, loads it into an animator and initialises the
 * controller on the same body. The tests then call the controller and read the parameters back
 * from the animator.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "characters/PlayerMeshController.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "tests/engine/scene/SceneTestUtil.h"
#include "tests/support/TempDir.h"

namespace {

// A state machine in which "Attack", which the controllers write as a bool, is a trigger that
// the machine clears when it takes the swing.
constexpr const char* kMachine = R"({"type": "AnimatorController",
  "parameters": [{"name": "Walking", "kind": "Bool"}, {"name": "Attack", "kind": "Trigger"}],
  "defaultState": "Idle",
  "states": [{"name": "Idle"}, {"name": "Swing"}],
  "transitions": [{"from": "Any", "to": "Swing", "conditions": [{"parameter": "Attack", "mode": "If"}],
                   "duration": 0}]})";

struct AnimationParametersTest : ::testing::Test, SceneFixture {
    TempDir dir{"horde-animation-parameters"};
    engine::Animator* animator = nullptr;
    PlayerMeshController* controller = nullptr;

    AnimationParametersTest() : SceneFixture(engine::Modules::Animation) {
        engine::Assets::SetRoot(dir);
        engine::Assets::Clear();
        // Has to be written before Get asks for it below. The temporary stream closes the file at
        // the end of the statement.
        std::ofstream(dir / "machine.json") << kMachine;
        engine::SceneObject& body = scene.CreateObject("Body");
        body.SetActive(false);  // the animator binds its machine when it is first enabled
        animator = &body.AddComponent<engine::Animator>();
        animator->controller.asset = engine::Assets::Get<engine::AnimatorController>("machine.json");
        controller = &body.AddComponent<PlayerMeshController>();
        body.SetActive(true);
        // Called after activation, when the animator has already been enabled with its machine.
        controller->Init();
    }
    ~AnimationParametersTest() override {
        // Drops what came from the temporary directory and then restores the normal root, so later
        // tests in the process find the real assets. The directory itself is a member and outlives
        // this body.
        engine::Assets::Clear();
        engine::Assets::SetRoot(HORDE_ASSETS_DIR);
    }
};

TEST_F(AnimationParametersTest, EveryChangeReachesTheMachineAndRepeatsLeaveItAsItIs) {
    // Stops here if the machine did not load, since the reads below would then say nothing about
    // the controller.
    ASSERT_NE(animator->controller.get(), nullptr);
    // Each call is made twice in a row and then changed, so the steps cover a first write, a
    // repeat, a switch and a switch back.
    const struct {
        void (AnimationController::*write)();
        bool walking;
    } steps[] = {{&AnimationController::SetMoveAnimation, true},
                 {&AnimationController::SetMoveAnimation, true},
                 {&AnimationController::SetIdleAnimation, false},
                 {&AnimationController::SetIdleAnimation, false},
                 {&AnimationController::SetMoveAnimation, true}};
    for (const auto& step : steps) {
        (controller->*step.write)();
        EXPECT_EQ(animator->GetBool("Walking"), step.walking);
    }
}

TEST_F(AnimationParametersTest, AParameterTheMachineClearsItselfIsWrittenEveryTime) {
    controller->SetAttackAnimation();
    EXPECT_TRUE(animator->GetBool("Attack"));
    Frames(1);  // the swing takes the trigger
    EXPECT_EQ(animator->CurrentStateName(), "Swing");
    EXPECT_FALSE(animator->GetBool("Attack"));
    // The controller's own last write was true, but the machine has cleared the trigger since.
    // Skipping the write as a repeat would lose the second swing.
    controller->SetAttackAnimation();
    EXPECT_TRUE(animator->GetBool("Attack"));
}

}  // namespace
