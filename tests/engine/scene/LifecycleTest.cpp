/*
 * Checks when a component's hooks run as objects are built, activated, enabled, moved and
 * destroyed. Tracer components append "name.Hook" to a shared trace, which the tests clear before
 * the part they measure and then compare whole or filtered to one hook. Awake, OnEnable, OnDisable
 * and OnDestroy arrive inside the call that causes them, or in EndBuild during a build. Start and
 * the update hooks wait for a frame and follow the order in which the components were created, not
 * the hierarchy.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SceneTestUtil.h"

using engine::SceneObject;
using Trace = std::vector<std::string>;

namespace {

// The dot is part of the match: without it, asking for "Update" would also return "o.FixedUpdate"
// and "o.LateUpdate".
Trace Only(const Trace& trace, const std::string& hook) {
    Trace out;
    for (const auto& t : trace)
        if (t.ends_with("." + hook)) out.push_back(t);
    return out;
}

}  // namespace

TEST(Lifecycle, BuildRunsAwakeAndOnEnableInHierarchyOrderBeforeReturning) {
    SceneFixture f;
    f.scene.BeginBuild();
    SceneObject& root = f.scene.CreateObject("root");
    SceneObject& a = f.scene.CreateObject("a", &root);
    SceneObject& a1 = f.scene.CreateObject("a1", &a);
    SceneObject& b = f.scene.CreateObject("b", &root);
    SceneObject& hidden = f.scene.CreateObject("hidden", &root);
    hidden.SetActive(false);
    // Components are added in an order unlike the tree's, so the two orders can be told apart: the
    // build hooks below go parent first, from root1 to b, while Start goes b, a1, root1, root2, a.
    b.AddComponent<Tracer>(f.trace, "b");
    a1.AddComponent<Tracer>(f.trace, "a1");
    root.AddComponent<Tracer>(f.trace, "root1");
    root.AddComponent<Tracer>(f.trace, "root2");
    a.AddComponent<Tracer>(f.trace, "a");
    hidden.AddComponent<Tracer>(f.trace, "hidden");
    EXPECT_TRUE(f.trace.empty()) << "hooks wait until the tree is built";
    f.scene.EndBuild(root);
    EXPECT_EQ(f.trace, (Trace{"root1.Awake", "root1.OnEnable", "root2.Awake", "root2.OnEnable", "a.Awake", "a.OnEnable",
                              "a1.Awake", "a1.OnEnable", "b.Awake", "b.OnEnable"}));

    f.trace.clear();
    f.Frames(1);
    EXPECT_EQ(Only(f.trace, "Start"), (Trace{"b.Start", "a1.Start", "root1.Start", "root2.Start", "a.Start"}))
        << "Start runs in creation order at the next update phase";

    f.trace.clear();
    // The hooks arrive within SetActive itself, with no frame in between.
    hidden.SetActive(true);
    EXPECT_EQ(f.trace, (Trace{"hidden.Awake", "hidden.OnEnable"})) << "Awake waits for the first activation";
}

TEST(Lifecycle, ActivationAndEnablingDeliverMatchedHooks) {
    SceneFixture f;
    SceneObject& parent = f.scene.CreateObject("parent");
    SceneObject& child = f.scene.CreateObject("child", &parent);
    Tracer& c = child.AddComponent<Tracer>(f.trace, "c");
    EXPECT_EQ(f.trace, (Trace{"c.Awake", "c.OnEnable"}));

    f.trace.clear();
    // Four calls, one hook: switching the parent off disables c, the child's own switch then
    // changes nothing in effect, and the parent coming back finds the child still off.
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    child.SetActive(false);  // already inactive in the hierarchy: nothing more to tell
    parent.SetActive(true);  // child still off by itself
    EXPECT_EQ(f.trace, (Trace{"c.OnDisable"}));

    f.trace.clear();
    child.SetActive(true);
    c.SetEnabled(false);
    // The repeated call changes no state and so adds no second OnDisable to the trace.
    c.SetEnabled(false);
    c.SetEnabled(true);
    EXPECT_EQ(f.trace, (Trace{"c.OnEnable", "c.OnDisable", "c.OnEnable"}));

    f.trace.clear();
    // No frame has run yet, so c has never started; disabling it now shows that its pending Start
    // is held back rather than lost.
    c.SetEnabled(false);
    f.Frames(2);
    EXPECT_EQ(Only(f.trace, "Update"), Trace{}) << "disabled components get no per-frame calls";
    EXPECT_EQ(Only(f.trace, "Start"), Trace{}) << "Start waits until the component is enabled";
    c.SetEnabled(true);
    f.trace.clear();
    // Start and the first Update come in the same frame once c is enabled.
    f.Frames(1);
    EXPECT_EQ(Only(f.trace, "Start"), Trace{"c.Start"});
    EXPECT_EQ(Only(f.trace, "Update"), Trace{"c.Update"});
}

TEST(Lifecycle, FixedStepsFollowScaledTime) {
    SceneFixture f;
    f.scene.CreateObject("o").AddComponent<Tracer>(f.trace, "o");
    // Drops Awake and OnEnable, which ran as the component was added.
    f.trace.clear();
    f.Frames(1, 0.045f);  // 0.045 s of scaled time holds two 0.02 s steps
    EXPECT_EQ(f.trace, (Trace{"o.Start", "o.FixedUpdate", "o.FixedUpdate", "o.Update", "o.LateUpdate"}));

    f.trace.clear();
    // Five steps use up the capped 0.1 s; the 0.005 s left from the frame before, carried over, is
    // too little for a sixth.
    f.Frames(1, 0.5f);  // real time is capped at 0.1 s per frame: five steps
    EXPECT_EQ(Only(f.trace, "FixedUpdate").size(), 5u);

    engine::Time::SetTimeScale(0.f);
    f.trace.clear();
    f.Frames(3);
    EXPECT_TRUE(Only(f.trace, "FixedUpdate").empty()) << "a time scale of 0 stops physics";
    EXPECT_EQ(Only(f.trace, "Update").size(), 3u) << "but not the frame";
}

TEST(Lifecycle, HooksNotOverriddenAreDroppedFromDispatch) {
    SceneFixture f;
    struct Plain : engine::Component {};
    // These come before the Tracer in creation order, so dropping them from the lists must not
    // cost it a call: three frames, three updates.
    for (int i = 0; i < 3; ++i) f.scene.CreateObject("p").AddComponent<Plain>();
    f.scene.CreateObject("t").AddComponent<Tracer>(f.trace, "t");
    f.Frames(3);
    EXPECT_EQ(Only(f.trace, "Update").size(), 3u);
}

// The dispatch lists hold only what runs; whatever starts running again during a pass is called
// in that pass when it comes later in creation order, as if it had never left the list.
TEST(Lifecycle, UpdatesFollowCreationOrderAcrossEnablingAndActivation) {
    SceneFixture f;
    struct Switcher : engine::Component {
        Trace* trace = nullptr;
        std::function<void()> onUpdate;
        void Update() override {
            trace->push_back("switch.Update");
            onUpdate();
        }
    };
    SceneObject& early = f.scene.CreateObject("early");
    Tracer& a = early.AddComponent<Tracer>(f.trace, "a");
    Switcher& switcher = f.scene.CreateObject("switch").AddComponent<Switcher>();
    switcher.trace = &f.trace;
    SceneObject& late = f.scene.CreateObject("late");
    Tracer& b = late.AddComponent<Tracer>(f.trace, "b");
    Tracer& c = late.AddComponent<Tracer>(f.trace, "c");
    // Set before the first frame, since calling an empty std::function throws.
    switcher.onUpdate = [] {};
    f.Frames(1);

    a.SetEnabled(false);
    b.SetEnabled(false);
    // This also stops c, which stays enabled itself but now sits on an inactive object.
    late.SetActive(false);
    f.Frames(2);  // out of the lists by now
    f.trace.clear();
    switcher.onUpdate = [&] {
        a.SetEnabled(true);  // before the switch: its turn has passed this frame
        b.SetEnabled(true);
        late.SetActive(true);  // after it: both run in this very pass
        c.SetEnabled(false);   // and one stopped before its turn is skipped
    };
    f.Frames(1);
    // Emptied so that the second frame shows the lists as the first one left them, without c being
    // enabled and disabled again.
    switcher.onUpdate = [] {};
    f.Frames(1);
    // The first frame gives switch and b, the second a, switch and b.
    EXPECT_EQ(Only(f.trace, "Update"), (Trace{"switch.Update", "b.Update", "a.Update", "switch.Update", "b.Update"}));
    // a appears in both frames here, because LateUpdate is a later pass and a was already enabled
    // when the first one began.
    EXPECT_EQ(Only(f.trace, "LateUpdate"), (Trace{"a.LateUpdate", "b.LateUpdate", "a.LateUpdate", "b.LateUpdate"}));

    // c returns to its old place behind the switch, although it was enabled long after the others.
    c.SetEnabled(true);
    Destroy(b);
    f.trace.clear();
    f.Frames(1);
    EXPECT_EQ(Only(f.trace, "Update"), (Trace{"a.Update", "switch.Update", "c.Update"}));
}

// Start looks only at what was queued since the last pass, yet keeps creation order: activations
// in any order, a Start that activates a later component (joins the pass) or an earlier one and
// builds a new one (both wait for the next pass), and queued components that stopped again.
TEST(Lifecycle, StartsKeepCreationOrderWhateverQueuedThem) {
    SceneFixture f;
    struct Starter : Tracer {
        using Tracer::Tracer;
        // Does nothing by default, so that only the starter given an action below acts in its
        // Start.
        std::function<void()> onStart = [] {};
        void Start() override {
            Tracer::Start();
            onStart();
        }
    };
    std::vector<SceneObject*> objects;
    std::vector<Starter*> starters;
    for (const char* name : {"s0", "s1", "s2", "s3", "s4", "s5"}) {
        objects.push_back(&f.scene.CreateObject(name));
        // Switched off before the component is added, so nothing can start until a test step
        // activates the object.
        objects.back()->SetActive(false);
        starters.push_back(&objects.back()->AddComponent<Starter>(f.trace, name));
    }
    f.Frames(1);
    EXPECT_TRUE(Only(f.trace, "Start").empty()) << "nothing starts on inactive objects";

    // Runs inside the first of the two passes below, as Start comes once for each component.
    starters[2]->onStart = [&] {
        objects[4]->SetActive(true);  // later in creation order: starts in this pass
        objects[0]->SetActive(true);  // earlier: its turn has passed
        f.scene.CreateObject("made").AddComponent<Tracer>(f.trace, "made");
    };
    objects[5]->SetActive(true);
    objects[5]->SetActive(false);  // queued, then stopped before the pass
    objects[3]->SetActive(true);
    // An active object is not enough: s3 is disabled before the pass and must be left out until it
    // is enabled again.
    starters[3]->SetEnabled(false);
    // Activated after s5 and s3 and before s1, yet only s2 is still runnable of these four when
    // the pass begins.
    objects[2]->SetActive(true);
    objects[1]->SetActive(true);
    Destroy(*objects[1]);
    f.trace.clear();
    f.Frames(2);
    // The first pass gives s2 and the s4 it activated; the second gives s0 and made. Though made
    // is later than s2 in creation order, being new it waits.
    EXPECT_EQ(Only(f.trace, "Start"), (Trace{"s2.Start", "s4.Start", "s0.Start", "made.Start"}));

    starters[3]->SetEnabled(true);
    objects[5]->SetActive(true);
    f.trace.clear();
    f.Frames(1);
    EXPECT_EQ(Only(f.trace, "Start"), (Trace{"s3.Start", "s5.Start"})) << "queued again when they turn runnable";
    // Updates keep creation order too, whatever the order of starting: s0 started after s2 and s4
    // but updates first. The destroyed s1 is absent.
    EXPECT_EQ(Only(f.trace, "Update"),
              (Trace{"s0.Update", "s2.Update", "s3.Update", "s4.Update", "s5.Update", "made.Update"}));
}

// Every way an object above a component turns active or inactive reaches the dispatch.
TEST(Lifecycle, UpdatesFollowTheActivityOfEveryObjectAbove) {
    SceneFixture f;
    SceneObject& root = f.scene.CreateObject("root");
    SceneObject& mid = f.scene.CreateObject("mid", &root);
    f.scene.CreateObject("leaf", &mid).AddComponent<Tracer>(f.trace, "leaf");
    SceneObject& away = f.scene.CreateObject("away");
    away.SetActive(false);
    struct Case {
        const char* change;
        std::function<void()> apply;
        Trace updates;
    };
    // The cases build on each other: each starts from the tree the one before left, so their order
    // matters and none can be taken out alone.
    const Case cases[] = {
        {"none", [] {}, {"leaf.Update"}},
        {"grandparent off", [&] { root.SetActive(false); }, {}},
        {"grandparent on", [&] { root.SetActive(true); }, {"leaf.Update"}},
        {"moved under an inactive object", [&] { mid.SetParent(&away); }, {}},
        {"that object on", [&] { away.SetActive(true); }, {"leaf.Update"}},
        {"moved back, that object off",
         [&] {
             // Moved out first, so the leaf is no longer below the other object when that one is
             // switched off.
             mid.SetParent(&root);
             away.SetActive(false);
         },
         {"leaf.Update"}},
        {"added under an inactive object",
         [&] { f.scene.CreateObject("new", &away).AddComponent<Tracer>(f.trace, "new"); },
         {"leaf.Update"}},
        {"its parent on", [&] { away.SetActive(true); }, {"leaf.Update", "new.Update"}},
        {"parent destroyed", [&] { Destroy(mid); }, {"new.Update"}},
    };
    for (const Case& c : cases) {
        c.apply();
        // Cleared after the change and before the frame, so only updates of this one frame are
        // compared.
        f.trace.clear();
        f.Frames(1);
        EXPECT_EQ(Only(f.trace, "Update"), c.updates) << c.change;
    }
}

TEST(SceneTeardown, DroppingASceneRunsTheDestroyPathOfEveryObject) {
    // Declared outside the block because the components still write to it while the runtime is
    // being destroyed.
    std::vector<std::string> trace;
    {
        engine::Runtime runtime(engine::RuntimeDef{.modules = engine::Modules::None});
        engine::Scene& scene = runtime.scene();
        auto& root = scene.CreateObject("root");
        root.AddComponent<Tracer>(trace, "root");
        scene.CreateObject("child", &root).AddComponent<Tracer>(trace, "child");
        // From here on no frame runs, so whatever is recorded comes from the runtime's destructor
        // alone, parent before child.
        trace.clear();
    }
    EXPECT_EQ(trace,
              (std::vector<std::string>{"root.OnDisable", "root.OnDestroy", "child.OnDisable", "child.OnDestroy"}));
    EXPECT_FALSE(engine::Runtime::HasCurrent()) << "the runtime that was current before it is again";
}
