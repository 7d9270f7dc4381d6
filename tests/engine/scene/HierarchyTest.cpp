#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "SceneTestUtil.h"
#include "engine/scene/Ref.h"

using engine::SceneObject;

// g++ takes Component's destroying operator delete, handed the Component part of a type whose
// Component is not its first base, for a free at an offset into a block.
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"

namespace {

std::vector<std::string> Names(const std::vector<Tracer*>& found) {
    std::vector<std::string> out;
    for (auto* t : found) out.push_back(t->name());
    return out;
}

struct Kind : engine::Component {};
struct SubKind : Kind {};
struct Side {
    virtual ~Side() = default;
    int pad = 7;
};
struct SideFirstKind : Side, Kind {};  // its Component part is not at its start
template <int N>
struct Numbered : engine::Component {};

template <int... N>
void AddNumbered(SceneObject& o, std::integer_sequence<int, N...>) {
    (o.AddComponent<Numbered<N>>(), ...);
}

}  // namespace

// The look-ups remember per type whether a dynamic type matches; they must still answer as a
// dynamic_cast would, for a base asked through a derived type, a base not at the object's start,
// a side base, and more types than the memory holds.
TEST(Hierarchy, TypeLookUpsMatchBasesAndDerivedTypesAsACastWould) {
    SceneFixture f;
    SceneObject& many = f.scene.CreateObject("many");
    AddNumbered(many, std::make_integer_sequence<int, 40>{});
    auto& mixed = many.AddComponent<SideFirstKind>();
    SceneObject& plain = f.scene.CreateObject("plain");
    auto& sub = plain.AddComponent<SubKind>();
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(many.GetComponent<Kind>(), static_cast<Kind*>(&mixed));
        EXPECT_EQ(many.GetComponent<SubKind>(), nullptr);
        EXPECT_EQ(many.GetComponent<Side>(), static_cast<Side*>(&mixed));
        EXPECT_EQ(many.GetComponent<Numbered<39>>(), many.components()[39].get());
        EXPECT_EQ(plain.GetComponent<Kind>(), static_cast<Kind*>(&sub));
        EXPECT_EQ(plain.GetComponent<SubKind>(), &sub);
        EXPECT_EQ(plain.GetComponent<SideFirstKind>(), nullptr);
    }
}

TEST(Hierarchy, LookUpsBelowAreDepthFirstAndSkipInactiveUnlessAsked) {
    SceneFixture f;
    SceneObject& root = f.scene.CreateObject("root");
    SceneObject& a = f.scene.CreateObject("a", &root);
    SceneObject& a1 = f.scene.CreateObject("a1", &a);
    SceneObject& b = f.scene.CreateObject("b", &root);
    SceneObject& off = f.scene.CreateObject("off", &b);
    b.AddComponent<Tracer>(f.trace, "b");
    a1.AddComponent<Tracer>(f.trace, "a1");
    root.AddComponent<Tracer>(f.trace, "root");
    a.AddComponent<Tracer>(f.trace, "a.first");
    a.AddComponent<Tracer>(f.trace, "a.second").SetEnabled(false);
    off.AddComponent<Tracer>(f.trace, "off");
    off.SetActive(false);

    EXPECT_EQ(Names(root.GetComponentsInChildren<Tracer>()), (std::vector<std::string>{"root", "a.first", "a1", "b"}));
    EXPECT_EQ(Names(root.GetComponentsInChildren<Tracer>(true)),
              (std::vector<std::string>{"root", "a.first", "a.second", "a1", "b", "off"}));
    EXPECT_EQ(a.GetComponentInChildren<Tracer>()->name(), "a.first");
    EXPECT_EQ(off.GetComponentInChildren<Tracer>(), nullptr);
    EXPECT_EQ(off.GetComponentInParent<Tracer>()->name(), "off") << "own object first";
    EXPECT_EQ(root.Find("a/a1"), &a1);
    EXPECT_EQ(root.Find("a/missing"), nullptr);
    EXPECT_EQ(f.scene.FindFirst<Tracer>()->name(), "root");
}

TEST(Hierarchy, WorldTransformFollowsParentsAndReparentingKeepsThePose) {
    SceneFixture f;
    SceneObject& parent = f.scene.CreateObject("parent");
    SceneObject& child = f.scene.CreateObject("child", &parent);
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});
    const glm::vec3 world = child.position();
    EXPECT_NEAR(world.x, 12.f, 1e-4f);
    EXPECT_NEAR(world.z, 0.f, 1e-4f);

    child.SetParent(nullptr);
    EXPECT_NEAR(glm::distance(child.position(), world), 0.f, 1e-4f);
    EXPECT_NEAR(child.lossyScale().x, 2.f, 1e-4f);
    child.SetPosition({1, 2, 3});
    EXPECT_NEAR(glm::distance(child.localPosition(), glm::vec3(1, 2, 3)), 0.f, 1e-5f);

    const glm::vec3 euler = [&] {
        child.SetLocalEulerAngles({10, 20, 30});
        return child.localEulerAngles();
    }();
    EXPECT_NEAR(euler.x, 10.f, 1e-3f);
    EXPECT_NEAR(euler.y, 20.f, 1e-3f);
    EXPECT_NEAR(euler.z, 30.f, 1e-3f);

    parent.SetParent(&child);
    child.SetParent(&parent);  // would make a cycle: refused
    EXPECT_EQ(child.parent(), nullptr);
}

// The version a reader keeps beside what it derived from a pose (physics, its colliders' shapes):
// every change of a local value or parent, here or above, changes it; nothing else does.
TEST(Hierarchy, TransformVersionChangesWithEveryPoseChangeHereOrAbove) {
    SceneFixture f;
    SceneObject& root = f.scene.CreateObject("root");
    SceneObject& mid = f.scene.CreateObject("mid", &root);
    SceneObject& leaf = f.scene.CreateObject("leaf", &mid);
    SceneObject& other = f.scene.CreateObject("other");
    other.SetLocalPosition({5, 0, 0});
    struct Case {
        const char* change;
        void (*apply)(SceneObject& root, SceneObject& mid, SceneObject& other);
        bool moves;
    };
    // clang-format off
    const Case cases[] = {
        {"root position", [](SceneObject& r, SceneObject&, SceneObject&) { r.SetLocalPosition({1, 0, 0}); }, true},
        {"root rotation", [](SceneObject& r, SceneObject&, SceneObject&) { r.SetLocalEulerAngles({0, 30, 0}); }, true},
        {"mid scale", [](SceneObject&, SceneObject& m, SceneObject&) { m.SetLocalScale({2, 2, 2}); }, true},
        {"mid world position", [](SceneObject&, SceneObject& m, SceneObject&) { m.SetPosition({0, 3, 0}); }, true},
        {"the same value again", [](SceneObject& r, SceneObject&, SceneObject&) { r.SetLocalPosition({1, 0, 0}); }, false},
        {"another tree", [](SceneObject&, SceneObject&, SceneObject& o) { o.SetLocalPosition({6, 0, 0}); }, false},
        {"a read", [](SceneObject& r, SceneObject&, SceneObject&) { (void)r.position(); }, false},
        // Layer and flags share the stamp's word.
        {"layer and activity", [](SceneObject& r, SceneObject& m, SceneObject&) {
            m.SetLayer(31); r.SetLayer(-1); r.SetActive(false); r.SetActive(true); }, false},
        // The new parent's own stamps are older than the old chain's: the version still moves.
        {"new parent, pose kept", [](SceneObject&, SceneObject& m, SceneObject& o) { m.SetParent(&o); }, true},
        {"new parent, local kept", [](SceneObject& r, SceneObject& m, SceneObject&) { m.SetParent(&r, false); }, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const uint64_t before = leaf.transformVersion();
        const glm::mat4 pose = leaf.localToWorld();
        c.apply(root, mid, other);
        EXPECT_EQ(leaf.transformVersion() != before, c.moves);
        if (leaf.transformVersion() == before) {
            EXPECT_EQ(leaf.localToWorld(), pose);
        }
    }
    EXPECT_EQ(mid.layer(), 31);
    EXPECT_EQ(root.layer(), -1);
    EXPECT_TRUE(leaf.activeInHierarchy());
}

// The scene keeps the last inverse it worked out: every change above, a switch between objects
// and a new object in a freed one's place must each give the inverse of the transform as it is.
TEST(Hierarchy, WorldToLocalIsAlwaysTheInverseOfTheCurrentWorldTransform) {
    SceneFixture f;
    SceneObject& root = f.scene.CreateObject("root");
    SceneObject& a = f.scene.CreateObject("a", &root);
    SceneObject& b = f.scene.CreateObject("b");
    a.SetLocalPosition({1, 2, 3});
    b.SetLocalEulerAngles({0, 45, 0});
    auto exact = [](const SceneObject& o) { return o.worldToLocal() == glm::inverse(o.localToWorld()); };
    EXPECT_TRUE(exact(a));
    EXPECT_TRUE(exact(a));  // asked again, unchanged
    root.SetLocalPosition({5, 0, 0});
    EXPECT_TRUE(exact(a));  // moved from above
    EXPECT_TRUE(exact(b));
    EXPECT_TRUE(exact(a));  // back to the first object
    a.SetParent(&b);
    EXPECT_TRUE(exact(a));  // a new parent, the world pose kept
    a.SetLocalScale({2, 2, 2});
    EXPECT_TRUE(exact(a));

    // Posed, then moved from above: its version is its parent's stamp, which a new child of
    // that parent in its slot has too.
    a.SetParent(&root);
    b.SetParent(&root, false);
    root.SetLocalPosition({6, 0, 0});
    const SceneObject* gone = &b;
    const glm::mat4 before = b.worldToLocal();
    const uint64_t version = b.transformVersion();
    engine::Destroy(b);
    f.Frames(1);
    SceneObject& fresh = f.scene.CreateObject("fresh", &root);
    // The pool gives the freed slot out again; the address sanitizer build gives every object a
    // block of its own, where no new object can be taken for the old one.
    if (&fresh == gone) {
        EXPECT_EQ(fresh.transformVersion(), version);
        EXPECT_NE(fresh.worldToLocal(), before);
    }
    EXPECT_TRUE(exact(fresh));
}

TEST(Hierarchy, DestroyIsDeferredAndHandlesTurnNoneAtOnce) {
    SceneFixture f;
    SceneObject& root = f.scene.CreateObject("root");
    SceneObject& child = f.scene.CreateObject("child", &root);
    Tracer& rootTracer = root.AddComponent<Tracer>(f.trace, "root");
    Tracer& childTracer = child.AddComponent<Tracer>(f.trace, "child");
    engine::Ref<SceneObject> childRef(&child);
    engine::Ref<Tracer> tracerRef(&childTracer);
    f.Frames(1);

    f.trace.clear();
    engine::Destroy(root);
    EXPECT_EQ(f.trace,
              (std::vector<std::string>{"root.OnDisable", "root.OnDestroy", "child.OnDisable", "child.OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(tracerRef);
    EXPECT_EQ(f.scene.FindFirst<Tracer>(), nullptr);
    EXPECT_EQ(f.scene.ObjectCount(), 2u) << "memory is released at the end of the frame";
    (void)rootTracer;

    f.trace.clear();
    f.Frames(1);
    EXPECT_TRUE(f.trace.empty()) << "destroyed components get no further calls";
    EXPECT_EQ(f.scene.ObjectCount(), 0u);
    EXPECT_TRUE(f.scene.roots().empty());
}

// Objects live in pooled chunks: freed slots are taken again and every object keeps its own.
TEST(Hierarchy, ObjectsFreedAcrossSeveralChunksMakeRoomForNewOnes) {
    SceneFixture f;
    std::vector<SceneObject*> first;
    for (int i = 0; i < 700; ++i) first.push_back(&f.scene.CreateObject("first" + std::to_string(i)));
    for (size_t i = 0; i < first.size(); i += 2) engine::Destroy(*first[i]);
    f.Frames(1);
    std::vector<engine::Ref<SceneObject>> second;
    for (int i = 0; i < 500; ++i) second.emplace_back(&f.scene.CreateObject("second" + std::to_string(i)));
    EXPECT_EQ(f.scene.ObjectCount(), 850u);
    for (size_t i = 1; i < first.size(); i += 2) EXPECT_EQ(first[i]->name(), "first" + std::to_string(i));
    for (size_t i = 0; i < second.size(); ++i) {
        ASSERT_TRUE(second[i]);
        EXPECT_EQ(second[i]->name(), "second" + std::to_string(i));
    }
}

TEST(Hierarchy, DestroyingAComponentDuringUpdateIsSafe) {
    SceneFixture f;
    struct Killer : engine::Component {
        engine::Ref<engine::SceneObject> victim;
        void Update() override {
            if (victim) engine::Destroy(*victim);
        }
    };
    SceneObject& a = f.scene.CreateObject("a");
    SceneObject& b = f.scene.CreateObject("b");
    a.AddComponent<Killer>().victim = &b;
    b.AddComponent<Tracer>(f.trace, "b");
    f.Frames(2);
    EXPECT_EQ(std::count(f.trace.begin(), f.trace.end(), "b.Update"), 0);
    EXPECT_EQ(f.scene.ObjectCount(), 1u);
}
