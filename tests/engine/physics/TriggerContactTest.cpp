/*
 * Moves boxes in and out of trigger volumes and compares the callbacks they get, in exact order,
 * with the expected ones. Recorder components write into the fixture's single trace, and Take
 * empties it, so a check covers only what happened since the previous Take. Tests change
 * positions, layers or enabled states between steps; the next step turns the resulting overlaps
 * into Enter, Stay or Exit. Two small components act from inside a callback instead, and the last
 * test compares the full traces of two identical runs.
 */
#include <gtest/gtest.h>

#include "PhysicsTestUtil.h"
#include "engine/core/Log.h"

using engine::Rigidbody;
using engine::SceneObject;
using Trace = std::vector<std::string>;

namespace {

class TriggerContactTest : public ::testing::Test, public PhysicsFixture {
protected:
    // A static trigger volume 2 x 2 x 2 at x and a kinematic mover on the Character layer at -5.
    SceneObject& Volume(const std::string& name, float x, const char* layer = "Trigger") {
        // The box reaches 1 to each side of x, so a volume at 0 covers -1 to 1; the tests choose
        // their positions by this.
        SceneObject& v = Object(name, {x, 0.f, 0.f}, layer);
        Box(v, glm::vec3(2.f), true);
        v.AddComponent<ContactRecorder>(trace, name);
        return v;
    }
    SceneObject& Mover(const std::string& name, const char* layer = "Character") {
        // At -5 the box ends at -4.75, clear of a volume at 0, so contact starts only when the
        // test moves it.
        SceneObject& m = Object(name, {-5.f, 0.f, 0.f}, layer);
        Box(m, glm::vec3(0.5f));
        // The body matters even though nothing pushes it: a pair of colliders without any body is
        // never reported.
        m.AddComponent<Rigidbody>().SetKinematic(true);
        m.AddComponent<ContactRecorder>(trace, name);
        return m;
    }
    Trace Take() {
        Trace t;
        // Swapping empties the trace but keeps the same vector object in place, which the
        // recorders go on writing to.
        t.swap(trace);
        return t;
    }
};

TEST_F(TriggerContactTest, EnterOnFirstOverlapStayEveryStepExitOnFirstStepApartBothSidesHear) {
    Volume("ladder", 0.f);
    SceneObject& m = Mover("zombie");
    Steps(2);
    EXPECT_TRUE(Take().empty());
    m.SetPosition({0.f, 0.f, 0.f});
    Steps(1);
    // Within a pair the volume hears first and the mover second; the exact comparisons in these
    // tests depend on that order.
    EXPECT_EQ(Take(), (Trace{"ladder.Enter(zombie)", "zombie.Enter(ladder)"}));
    Steps(2);
    EXPECT_EQ(Take(),
              (Trace{"ladder.Stay(zombie)", "zombie.Stay(ladder)", "ladder.Stay(zombie)", "zombie.Stay(ladder)"}));
    m.SetPosition({5.f, 0.f, 0.f});
    Steps(1);
    EXPECT_EQ(Take(), (Trace{"ladder.Exit(zombie)", "zombie.Exit(ladder)"}));
    Steps(2);
    EXPECT_TRUE(Take().empty());
    // The ended pair must also be gone from the world's own bookkeeping, not just silent.
    EXPECT_EQ(engine::PhysicsWorld::TriggerContactCount(), 0u);
}

// Switching off or destroying a collider drops its contacts without a callback to either side, so
// code that counts Enters against Exits can't rely on an Exit here. All cases share one scene,
// which is why each ends by clearing up.
TEST_F(TriggerContactTest, EndingAColliderInsideSendsNoExitAndComingBackSendsAFreshEnter) {
    struct Case {
        const char* name;
        void (*end)(SceneObject& mover);
        void (*back)(SceneObject& mover);  // null: cannot come back
    };
    const Case cases[] = {
        {"collider disabled", [](SceneObject& m) { m.GetComponent<engine::BoxCollider>()->SetEnabled(false); },
         [](SceneObject& m) { m.GetComponent<engine::BoxCollider>()->SetEnabled(true); }},
        {"object deactivated", [](SceneObject& m) { m.SetActive(false); }, [](SceneObject& m) { m.SetActive(true); }},
        {"collider destroyed", [](SceneObject& m) { engine::Destroy(*m.GetComponent<engine::BoxCollider>()); },
         nullptr},
        {"object destroyed", [](SceneObject& m) { engine::Destroy(m); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& volume = Volume("ladder", 0.f);
        SceneObject& m = Mover("zombie");
        m.SetPosition({0.f, 0.f, 0.f});
        Steps(2);
        Take();
        c.end(m);
        Steps(2);
        EXPECT_TRUE(Take().empty());
        // Without a way back the mover isn't touched again: in the last case it is already
        // destroyed, and in the one before it has no collider left to meet the next case's volume.
        if (c.back) {
            c.back(m);
            Steps(1);
            EXPECT_EQ(Take(), (Trace{"ladder.Enter(zombie)", "zombie.Enter(ladder)"}));
            engine::Destroy(m);
        }
        engine::Destroy(volume);
        // One step with the volume gone, then whatever was recorded is thrown away, so the next
        // case starts with an empty trace.
        Steps(1);
        Take();
    }
}

TEST_F(TriggerContactTest, DisableAndEnableBetweenTwoStepsStillRestartsTheContact) {
    Volume("ladder", 0.f);
    SceneObject& m = Mover("zombie");
    m.SetPosition({0.f, 0.f, 0.f});
    Steps(1);
    Take();
    auto* box = m.GetComponent<engine::BoxCollider>();
    // No step runs while the box is off, so comparing overlaps from step to step would show no
    // change and give Stay. The expected Enter requires that switching off forgets the contact by
    // itself.
    box->SetEnabled(false);
    box->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Take(), (Trace{"ladder.Enter(zombie)", "zombie.Enter(ladder)"}));
}

TEST_F(TriggerContactTest, OnlyLayerPairsThatCollideMakeContacts) {
    struct Case {
        const char* volumeLayer;
        const char* moverLayer;
        bool touches;
    };
    const Case cases[] = {
        {"Trigger", "Character", true},    {"Trigger", "Sensor", true},   {"Trigger", "Ragdoll", false},
        {"Trigger", "Default", false},     {"Trigger", "Trigger", false}, {"Character", "Bullet", true},
        {"Character", "Character", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.volumeLayer) + " / " + c.moverLayer);
        SceneObject& volume = Volume("v", 0.f, c.volumeLayer);
        SceneObject& m = Mover("m", c.moverLayer);
        // Every case has the same full overlap, so only the two layers can decide whether anything
        // is recorded.
        m.SetPosition({0.f, 0.f, 0.f});
        Steps(1);
        EXPECT_EQ(!Take().empty(), c.touches);
        engine::Destroy(volume);
        engine::Destroy(m);
        Steps(1);
        Take();
    }
}

// The step reads a collider's layer only when its object says it changed: a layer changed
// between steps must end the contact, and changing it back must start a fresh one.
TEST_F(TriggerContactTest, ALayerChangedBetweenStepsEndsAndRestartsTheContact) {
    Volume("v", 0.f);
    SceneObject& m = Mover("m");
    m.SetPosition({0.f, 0.f, 0.f});
    Steps(2);
    EXPECT_EQ(Take(), (Trace{"v.Enter(m)", "m.Enter(v)", "v.Stay(m)", "m.Stay(v)"}));
    // Ragdoll doesn't collide with Trigger. Unlike a disabled collider, a changed layer does send
    // Exit, once: the second step adds nothing.
    m.SetLayer(engine::Layers::NameToLayer("Ragdoll"));
    Steps(2);
    EXPECT_EQ(Take(), (Trace{"v.Exit(m)", "m.Exit(v)"}));
    m.SetLayer(engine::Layers::NameToLayer("Character"));
    Steps(1);
    EXPECT_EQ(Take(), (Trace{"v.Enter(m)", "m.Enter(v)"}));
}

TEST_F(TriggerContactTest, TwoStaticCollidersNeverReport) {
    Volume("volume", 0.f);
    // The wall covers 0 to 1, inside the volume, and its layer pair does collide; the lack of a
    // body on both sides is the only reason for silence.
    SceneObject& wall = Object("wall", {0.5f, 0.f, 0.f}, "Character");
    Box(wall, glm::vec3(1.f));
    wall.AddComponent<ContactRecorder>(trace, "wall");
    Steps(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerContactTest, ExitsComeBeforeEntersSoAHandOverBetweenVolumesEndsInTheNewOne) {
    Volume("a", 0.f);
    Volume("b", 3.f);
    SceneObject& m = Mover("m");
    m.SetPosition({0.f, 0.f, 0.f});
    Steps(1);
    Take();
    // The volumes cover -1 to 1 and 2 to 4, so this jump leaves one and enters the other in a
    // single step. With Enter first, a listener that clears its current volume on Exit would lose
    // the one it had just entered.
    m.SetPosition({3.f, 0.f, 0.f});
    Steps(1);
    EXPECT_EQ(Take(), (Trace{"a.Exit(m)", "m.Exit(a)", "b.Enter(m)", "m.Enter(b)"}));
}

TEST_F(TriggerContactTest, BodiesPushedOutOfSolidsMeetTheVolumesWhereTheyEndUp) {
    Platform("floor", -5.f, 5.f, 0.f, 4.f);
    // A thin volume just above the floor's top, out of reach of a box deep inside the floor.
    SceneObject& mat = Object("mat", {0.f, 0.1f, 0.f}, "Trigger");
    Box(mat, {1.f, 0.2f, 1.f}, true);
    mat.AddComponent<ContactRecorder>(trace, "mat");
    Rigidbody& rb = Character("walker", {3.f, 0.f, 0.f});
    Steps(2);
    Take();
    // The mat covers y 0 to 0.2, which the walker reaches only once it has been pushed up to y 0.
    // An Enter from this same step shows that contacts are found after the push, not at the
    // position set here.
    rb.object().SetPosition({0.f, -1.9f, 0.f});  // placed by code deep inside the floor
    Steps(1);
    EXPECT_NEAR(rb.object().position().y, 0.f, 1e-3f);
    EXPECT_EQ(Take(), (Trace{"mat.Enter(walker)"}));
}

// A hook that switches colliders off while the world delivers: later events of those colliders
// are dropped, nothing dangles.
class Switcher : public engine::Component {
public:
    // Not owned: the colliders have to outlive the deliveries in which this hook switches them
    // off.
    std::vector<engine::Collider*> targets;
    int enters = 0;
    void OnTriggerEnter(engine::Collider&) override {
        ++enters;
        for (engine::Collider* c : targets) c->SetEnabled(false);
    }
};

TEST_F(TriggerContactTest, HooksMayDisableCollidersWhileContactsAreDelivered) {
    SceneObject& first = Volume("first", 0.f);
    SceneObject& second = Volume("second", 0.5f);
    auto& switcher = first.AddComponent<Switcher>();
    switcher.targets = {second.GetComponent<engine::BoxCollider>()};
    SceneObject& m = Mover("m");
    // The mover covers 0 to 0.5, inside both volumes, so both contacts begin in the same step. The
    // first one's hook disables the second collider before its turn, and neither side of that pair
    // hears anything, then or in the next step.
    m.SetPosition({0.25f, 0.f, 0.f});
    Steps(1);
    EXPECT_EQ(switcher.enters, 1);
    EXPECT_EQ(Take(), (Trace{"first.Enter(m)", "m.Enter(first)"}));
    Steps(1);
    EXPECT_EQ(Take(), (Trace{"first.Stay(m)", "m.Stay(first)"}));
}

// A hook that steps the world: a bug in the caller, refused with a logged check so that the
// outer delivery goes on untouched.
class NestedStepper : public engine::Component {
public:
    // Runs while the outer Step is still delivering, which is the state the check refuses.
    void OnTriggerEnter(engine::Collider&) override { engine::PhysicsWorld::Step(0.02f); }
};

TEST_F(TriggerContactTest, AStepStartedFromAHookIsRefusedAndLogged) {
    SceneObject& v = Volume("ladder", 0.f);
    v.AddComponent<NestedStepper>();
    SceneObject& m = Mover("zombie");
    m.SetPosition({0.f, 0.f, 0.f});
    // The failed check is expected, so echo is off for this step only; the capture still sees the
    // message.
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    Steps(1);
    engine::Log::SetEcho(true);
    EXPECT_TRUE(log.Contains("check failed: !W().delivering"));
    // One Enter per side, then Stay below: the refused step neither repeated nor lost an event.
    EXPECT_EQ(Take(), (Trace{"ladder.Enter(zombie)", "zombie.Enter(ladder)"}));
    Steps(1);
    EXPECT_EQ(Take(), (Trace{"ladder.Stay(zombie)", "zombie.Stay(ladder)"}));
}

// The same scene built twice gives the same contacts in the same order, step for step.
Trace Crowd() {
    // A fixture of its own for each call, so the second run starts from a newly built scene.
    PhysicsFixture f;
    std::vector<SceneObject*> movers;
    for (int i = 0; i < 8; ++i) {
        SceneObject& v = f.Object(std::string(1, char('a' + i)), {i * 2.f, 0.f, 0.f}, "Trigger");
        // Widths cycle through 1, 2 and 3 at a spacing of 2, so some volumes overlap: the second
        // covers 1 to 3 and the third 2.5 to 5.5. A mover can thus be in two at once, which puts
        // the order of contacts to the test.
        f.Box(v, {1.f + i % 3, 2.f, 2.f}, true);
        v.AddComponent<ContactRecorder>(f.trace, v.name());
    }
    f.Platform("floor", -10.f, 30.f, -1.f);
    for (int i = 0; i < 12; ++i) {
        Rigidbody& rb = f.Character(std::string(1, char('A' + i)), {i * 0.7f - 3.f, -1.f, 0.f});
        rb.object().AddComponent<ContactRecorder>(f.trace, rb.object().name());
        movers.push_back(&rb.object());
    }
    for (int step = 0; step < 60; ++step) {
        // Movers advance 0.05 to 0.2 per step depending on their index, so they cross the volume
        // edges at different times.
        for (size_t i = 0; i < movers.size(); ++i)
            movers[i]->SetPosition(movers[i]->position() + glm::vec3(0.05f * (1 + i % 4), 0.f, 0.f));
        f.Steps(1);
        // The height goes into the trace too, so a difference in how the solids push the body
        // shows even when the contacts agree.
        f.trace.push_back("pos " + std::to_string(movers[3]->position().y));
    }
    return f.trace;
}

TEST(TriggerDeterminism, SameInputsGiveTheSameContactsInTheSameOrder) {
    const Trace first = Crowd();
    // Two empty traces would also be equal. The position lines make up only 60 entries, so more
    // than 200 means that over 140 contacts were recorded.
    EXPECT_GT(first.size(), 200u);
    EXPECT_EQ(first, Crowd());
}

}  // namespace
