/*
 * Drives an Animator through a small controller and checks the pose, the current state and the
 * clip events after hand-made time steps. The fixture writes three clips and the controller into a
 * temporary folder; Build then assembles Body/Hips/Spine with a Receiver and an Animator and
 * activates them. Time moves when a test calls Advance, so expected angles and positions follow
 * from the clip keys and the sum of the steps. Some tests assemble their own object, to act before
 * activation or to leave bones out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/internal/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Reflect.h"
#include "engine/core/Log.h"
#include "tests/engine/scene/SceneTestUtil.h"
#include "tests/support/TempDir.h"

namespace {

// Receives clip events on the animator's object.
class Receiver : public engine::Component {
public:
    std::vector<std::string> calls;
    bool disableOnHit = false;
    // Records the call before switching the object off, so a test can tell that the event arrived
    // and that nothing followed it.
    void Hit() {
        calls.push_back("Hit");
        if (disableOnHit) object().SetActive(false);
    }
    void Tag(int n) { calls.push_back("Tag" + std::to_string(n)); }
};
ENGINE_COMPONENT(Receiver, engine::Component) {}
ENGINE_METHOD(Receiver, Hit);
ENGINE_METHOD(Receiver, Tag);

// Swing alone takes its playback rate from Speed, whose default of 1 makes clip time equal step
// time. The transitions with duration 0 switch at once; Idle to Swing is the one that blends, over
// 0.5 s. Swing to Idle needs two conditions together, and Die leaves by exit time with no
// condition.
constexpr const char* kController = R"({"type": "AnimatorController",
  "parameters": [{"name": "Speed", "kind": "Float", "default": 1}, {"name": "Walking", "kind": "Bool"},
                 {"name": "Attack", "kind": "Trigger"}, {"name": "Dead", "kind": "Trigger"}],
  "defaultState": "Idle",
  "states": [{"name": "Idle", "clip": "idle.json"},
             {"name": "Swing", "clip": "swing.json", "speedParameter": "Speed"},
             {"name": "Die", "clip": "die.json", "loop": false}],
  "transitions": [
    {"from": "Any", "to": "Die", "conditions": [{"parameter": "Dead", "mode": "If"}], "duration": 0},
    {"from": "Idle", "to": "Swing", "conditions": [{"parameter": "Walking", "mode": "If"}], "duration": 0.5},
    {"from": "Any", "to": "Swing", "conditions": [{"parameter": "Attack", "mode": "If"}], "duration": 0},
    {"from": "Swing", "to": "Idle", "conditions": [{"parameter": "Walking", "mode": "IfNot"},
                                                   {"parameter": "Speed", "mode": "Greater", "threshold": 2}],
     "duration": 0},
    {"from": "Die", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0}]})";

class AnimatorTest : public ::testing::Test, public SceneFixture {
protected:
    TempDir dir{"horde-animator"};
    engine::SceneObject* body = nullptr;
    engine::SceneObject* hips = nullptr;
    engine::SceneObject* spine = nullptr;
    engine::Animator* animator = nullptr;
    Receiver* receiver = nullptr;

    void SetUp() override {
        engine::Assets::SetRoot(dir);
        engine::Assets::Clear();
        Write("idle.json", R"({"type": "AnimationClip", "length": 1,
            "curves": [{"path": "Hips", "property": "rotation", "keys": [[0, 0, 0, 0]]}]})");
        // Hips turns 90 degrees and Spine rises 2 units over one second, so at time t the pose is
        // about 90t degrees and exactly 2t units. The events are listed out of time order on
        // purpose of the check: Hit at 0 must still come before Tag at 0.5.
        Write("swing.json", R"({"type": "AnimationClip", "length": 1,
            "curves": [{"path": "Hips", "property": "rotation", "keys": [[0, 0, 0, 0], [1, 90, 0, 0]]},
                       {"path": "Hips/Spine", "property": "position", "keys": [[0, 0, 0, 0], [1, 0, 2, 0]]}],
            "events": [{"time": 0.5, "method": "Tag", "arg": 7}, {"time": 0, "method": "Hit"}]})");
        Write("die.json", R"({"type": "AnimationClip", "length": 0.5,
            "curves": [{"path": "Hips/Spine", "property": "scale", "keys": [[0, 1, 1, 1], [0.5, 0, 0, 0]]}]})");
        Write("controller.json", kController);
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be loaded on the next line.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    // poseBones: what the bones look like when the animator is first enabled.
    void Build(const std::function<void()>& poseBones = [] {}) {
        body = &scene.CreateObject("Body");
        // Body stays inactive while it is put together, so the animator's first activation finds
        // its bones, the receiver and the controller in place.
        body->SetActive(false);
        hips = &scene.CreateObject("Hips", body);
        spine = &scene.CreateObject("Spine", hips);
        // Runs before the animator is enabled, because the first enable is when the rest pose is
        // taken.
        poseBones();
        receiver = &body->AddComponent<Receiver>();
        animator = &body->AddComponent<engine::Animator>();
        animator->controller.asset = engine::Assets::Get<engine::AnimatorController>("controller.json");
        ASSERT_NE(animator->controller.get(), nullptr);
        body->SetActive(true);
    }
    float HipsPitch() const { return hips->localEulerAngles().x; }
    // Makes n separate steps of dt. One long step and several short ones are different tests:
    // transitions and events are worked out step by step.
    static void Advance(float dt, int n = 1) {
        for (int i = 0; i < n; ++i) engine::AnimationSystem::Advance(dt);
    }
};

}  // namespace

TEST_F(AnimatorTest, ParametersByNameOrHash) {
    Build();
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.f);
    EXPECT_FALSE(animator->GetBool("Walking"));
    // The value is set through the hash and read back through the name, which shows that both
    // reach one parameter.
    const int walking = engine::Animator::StringToHash("Walking");
    animator->SetBool(walking, true);
    EXPECT_TRUE(animator->GetBool("Walking"));
    animator->SetFloat("Missing", 3.f);  // ignored
    EXPECT_EQ(animator->GetFloat("Missing"), 0.f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, CallsBeforeTheFirstActivationAreKept) {
    // Assembled by hand, since Build would activate the object before the calls under test could
    // be made.
    body = &scene.CreateObject("Body");
    body->SetActive(false);
    hips = &scene.CreateObject("Hips", body);
    auto& a = body->AddComponent<engine::Animator>();
    a.controller.asset = engine::Assets::Get<engine::AnimatorController>("controller.json");
    a.SetBool("Walking", true);
    // No transition leads to Die here, as Dead is never set, so finding the animator in Die after
    // activation can only come from this call.
    a.Play("Die");
    body->SetActive(true);
    EXPECT_TRUE(a.GetBool("Walking"));
    EXPECT_TRUE(a.IsInState("Die"));
}

TEST_F(AnimatorTest, CrossfadesOverTheTransitionDuration) {
    Build();
    animator->SetBool("Walking", true);
    // Half of the 0.5 s blend has passed. Until it ends, the state being left still counts as the
    // current one.
    Advance(0.25f);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_TRUE(animator->IsInState("Idle"));
    // Swing at 0.25 s is about 22.5 degrees; half-way through a 0.5 s blend from Idle's 0.
    EXPECT_NEAR(HipsPitch(), 22.5f * 0.5f, 1.f);
    // Swing alone would put Spine at 2 * 0.25 = 0.5; Idle has no curve for it and gives the rest
    // height 0, so half weight makes 0.25.
    EXPECT_NEAR(spine->localPosition().y, 0.5f * 0.5f, 1e-4f);
    Advance(0.25f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(animator->IsInState("Swing"));
    // Swing's clock has run since the blend began, not since it ended: 0.5 s in total gives 45
    // degrees.
    EXPECT_NEAR(HipsPitch(), 45.f, 0.2f);
    animator->SetBool("Walking", false);
    Advance(0.1f);
    EXPECT_TRUE(animator->IsInState("Swing"));  // both conditions must hold
    // Speed was 1, which is not above the threshold of 2; at 3 the second condition holds too.
    animator->SetFloat("Speed", 3.f);
    Advance(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, TriggersAreConsumedByTheTransitionThatUsesThem) {
    Build();
    animator->SetTrigger("Attack");
    Advance(0.1f);
    EXPECT_TRUE(animator->IsInState("Swing"));
    // GetBool reads a trigger as well, and false here means that the transition used it up.
    EXPECT_FALSE(animator->GetBool("Attack"));
    Advance(0.1f);
    // Two steps of 0.1 s in a clip of one second give 0.2. A trigger still set would have
    // restarted Swing and left 0.1.
    EXPECT_NEAR(animator->NormalizedTime(), 0.2f, 1e-5f);  // not restarted again
    animator->SetTrigger("Attack");                        // from any state into the same one: a fresh start
    Advance(0.1f);
    EXPECT_NEAR(animator->NormalizedTime(), 0.1f, 1e-5f);
    animator->SetTrigger("Dead");
    // A trigger taken back before the next step starts no transition.
    animator->ResetTrigger("Dead");
    Advance(0.1f);
    EXPECT_TRUE(animator->IsInState("Swing"));
}

TEST_F(AnimatorTest, ExitTimeLeavesANonLoopingStateWhenItEnds) {
    Build();
    animator->SetTrigger("Dead");
    Advance(0.1f);
    EXPECT_TRUE(animator->IsInState("Die"));
    Advance(0.3f);
    EXPECT_TRUE(animator->IsInState("Die"));
    // Die has played 0.1 + 0.3 = 0.4 s of its 0.5 s, so the scale has gone from 1 down to 0.2.
    EXPECT_NEAR(spine->localScale().x, 1.f - 0.4f / 0.5f, 1e-4f);
    // 0.4 + 0.2 is past the clip's 0.5 s. Die does not loop, so normalized time stops at 1, which
    // meets the exit time of 1.
    Advance(0.2f);  // reaches the end and holds it
    Advance(0.01f);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, EventsFireOncePerPassEvenWhenAFrameSkipsOverThem) {
    Build();
    animator->Play("Swing");
    Advance(0.25f);  // the event at 0 fires on entry
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Hit"}));
    // The step crosses 0.5, 1, 1.5, 2 and 2.5, so Tag and Hit alternate, starting and ending with
    // Tag. The first Hit in the list below is left over from the step before.
    Advance(2.5f);  // 0.25 -> 2.75: passes 0, 1 and 2
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Hit", "Tag7", "Hit", "Tag7", "Hit", "Tag7"}));
    receiver->calls.clear();
    animator->SetFloat("Speed", 2.f);  // 2.75 -> 3.25: double speed reaches the next pass's start
    // 0.25 s at double speed moves the clip by 0.5, across the start of a pass at 3 but short of
    // the Tag at 3.5.
    Advance(0.25f);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Hit"}));
    receiver->calls.clear();
    animator->SetFloat("Speed", 0.f);
    Advance(1.f, 3);
    EXPECT_TRUE(receiver->calls.empty());
    // An event at time 0 fires when the clip first moves, not when the state is entered.
    animator->Play("Swing");  // re-entered at speed 0: still nothing
    Advance(0.5f);
    EXPECT_TRUE(receiver->calls.empty());
}

TEST_F(AnimatorTest, DisabledAnimatorFreezesThePose) {
    Build();
    animator->Play("Swing");
    Advance(0.5f);
    const float frozen = HipsPitch();
    animator->SetEnabled(false);
    Advance(0.2f, 3);
    EXPECT_FLOAT_EQ(HipsPitch(), frozen);
    // A disabled animator leaves the system altogether, so the three steps above do not run its
    // clock.
    EXPECT_EQ(engine::AnimationSystem::Count(), 0);
    animator->SetEnabled(true);
    Advance(0.1f);
    // 0.5 s before the pause and 0.1 s after it make 0.6 * 90 = 54 degrees; the 0.6 s spent
    // disabled do not count.
    EXPECT_NEAR(HipsPitch(), 54.f, 1.f);  // carries on from 0.5 s
}

// Each state drives its own channels and shows the first-enable pose on the rest, whichever
// bone or property the channels share: Spine's position (Swing) and scale (Die), Hips' rotation.
TEST_F(AnimatorTest, StatesShowTheFirstPoseOnTheChannelsTheyLeaveAlone) {
    Build([this] {
        hips->SetLocalEulerAngles({10.f, 0.f, 0.f});
        spine->SetLocalPosition({0.f, 5.f, 0.f});
        spine->SetLocalScale(glm::vec3(2.f));
    });
    hips->SetLocalEulerAngles({30.f, 0.f, 0.f});  // moved after the first enable: not the rest
    animator->Play("Swing");
    Advance(0.5f);
    // Swing's own keys win over the rest pose on the channels it drives: Spine is at 1, not 5. Its
    // scale has no curve in Swing and keeps the 2 set in Build.
    EXPECT_NEAR(HipsPitch(), 45.f, 0.2f);
    EXPECT_NEAR(spine->localPosition().y, 1.f, 1e-4f);
    EXPECT_EQ(spine->localScale(), glm::vec3(2.f));
    animator->Play("Die");
    Advance(0.25f);
    // Die has no rotation curve, so Hips returns to the 10 degrees of the first enable, neither
    // Swing's last angle nor the 30 set by hand.
    EXPECT_NEAR(HipsPitch(), 10.f, 1e-3f);
    EXPECT_EQ(spine->localPosition(), glm::vec3(0.f, 5.f, 0.f));
    EXPECT_NEAR(spine->localScale().x, 0.5f, 1e-4f);
    animator->Play("Idle");
    Advance(0.1f);
    // Idle does have a key for Hips, at 0, so here the clip and not the rest pose decides.
    EXPECT_NEAR(HipsPitch(), 0.f, 1e-3f);
    EXPECT_EQ(spine->localScale(), glm::vec3(2.f));
}

// A destroyed bone is left alone from the destroy on, and so is whatever later takes its memory.
TEST_F(AnimatorTest, DestroyedBonesAreLeftAloneAndSoIsWhatTakesTheirPlace) {
    Build();
    engine::SceneObject& other = scene.CreateObject("Other");
    animator->Play("Swing");
    Advance(0.25f);
    engine::Destroy(other);  // another object's destroy changes nothing here
    Advance(0.25f);
    EXPECT_NEAR(spine->localPosition().y, 1.f, 1e-4f);
    // Keeps the raw pointer for one more look; it is good only until Frames frees the object.
    engine::SceneObject* gone = spine;
    engine::Destroy(*spine);
    spine = nullptr;
    Advance(0.25f);  // the same frame: the memory is still there, the handle already none
    // Swing is at 0.75 s, where a write would have moved Spine to 1.5. Staying at 1 shows that the
    // bone was skipped.
    EXPECT_NEAR(gone->localPosition().y, 1.f, 1e-4f);
    Frames(1);  // frees it
    engine::SceneObject& reused = scene.CreateObject("Reused", hips);
    Advance(0.1f);
    // A write through the old bone would have put the new object at 2 * 0.85 = 1.7.
    EXPECT_EQ(reused.localPosition(), glm::vec3(0.f));
    // The steps add up to 0.85 s, and 0.85 * 90 = 76.5.
    EXPECT_NEAR(HipsPitch(), 76.5f, 1.5f);  // the other bones play on (a normalised lerp: not quite linear)
}

TEST_F(AnimatorTest, AnEventThatDeactivatesItsObjectEndsTheStep) {
    Build();
    receiver->disableOnHit = true;
    animator->Play("Swing");
    // Three seconds would fire Hit and Tag several times; the first Hit deactivates Body and the
    // remaining events of the step are dropped.
    Advance(3.f);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Hit"}));
    EXPECT_FALSE(body->activeInHierarchy());
}

TEST_F(AnimatorTest, UnknownStatesAndMissingBonesAreReported) {
    // Capture has to begin before activation, because that is when the missing bone and method are
    // reported.
    engine::LogCapture log;
    body = &scene.CreateObject("Body");
    body->SetActive(false);
    auto& a = body->AddComponent<engine::Animator>();
    a.controller.asset = engine::Assets::Get<engine::AnimatorController>("controller.json");
    body->SetActive(true);
    EXPECT_TRUE(log.Contains("no bone \"Hips\""));
    EXPECT_TRUE(log.Contains("no component has method \"Hit\""));
    // An unknown name is logged and the current state is kept.
    a.Play("Fly");
    EXPECT_TRUE(log.Contains("no state \"Fly\""));
    EXPECT_TRUE(a.IsInState("Idle"));
    Advance(0.1f);  // nothing to move, nothing breaks
}

TEST_F(AnimatorTest, BrokenControllersAreRefusedWithThePlace) {
    struct Case {
        const char* transitions;
        const char* pointer;
    };
    // The third case has neither a condition nor an exit time, so nothing could set it off. The
    // fourth asks Greater of a Bool, the fifth names a parameter that the controller does not
    // declare.
    const Case cases[] = {
        {R"([{"from": "Nowhere", "to": "Idle", "hasExitTime": true}])", "/transitions/0/from"},
        {R"([{"from": "Idle", "to": "Any", "hasExitTime": true}])", "/transitions/0/to"},
        {R"([{"from": "Idle", "to": "Idle"}])", "/transitions/0/conditions"},
        {R"([{"from": "Idle", "to": "Idle", "conditions": [{"parameter": "Walking", "mode": "Greater"}]}])",
         "/transitions/0/conditions/0/mode"},
        {R"([{"from": "Idle", "to": "Idle", "conditions": [{"parameter": "Jump", "mode": "If"}]}])",
         "/transitions/0/conditions/0/parameter"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "bad" + std::to_string(n++) + ".json";
        Write(name, std::string(R"({"type": "AnimatorController", "parameters": [{"name": "Walking", "kind": "Bool"}],
            "states": [{"name": "Idle"}], "transitions": )") +
                        c.transitions + "}");
        engine::LoadContext ctx(name);
        EXPECT_EQ(engine::Assets::Load(name, ctx), nullptr) << name;
        // Fatal, so that errors()[0] is not read from an empty list.
        ASSERT_FALSE(ctx.ok()) << name;
        EXPECT_NE(ctx.errors()[0].find(c.pointer), std::string::npos) << ctx.errors()[0];
    }
    // The second key repeats time 0, and the error points at that key rather than at the curve.
    Write("badclip.json", R"({"type": "AnimationClip", "length": 1,
        "curves": [{"path": "Hips", "property": "rotation", "keys": [[0, 0, 0, 0], [0, 1, 0, 0]]}]})");
    engine::LoadContext ctx("badclip.json");
    engine::Assets::Load("badclip.json", ctx);
    ASSERT_FALSE(ctx.ok());
    EXPECT_NE(ctx.errors()[0].find("/curves/0/keys/1"), std::string::npos) << ctx.errors()[0];
}
