/*
 * Checks which listeners an event calls and when they stop being called, and that seeded random
 * numbers repeat and keep their ranges. Run-time listeners are closures known by an id or tied to
 * an owner's handle; authored calls go through a method found by name in the registry and survive
 * the removal of all listeners.
 */
#include <gtest/gtest.h>

#include "SceneTestUtil.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"

namespace {

struct Receiver : engine::Component {
    std::vector<int> got;
};

// The cast is unchecked, so this may only be bound to a Receiver. An argument that is not an int
// is recorded as -1, which none of the expected lists contain.
void RecordArg(engine::Component& c, const engine::MethodArg& arg) {
    static_cast<Receiver&>(c).got.push_back(std::holds_alternative<int>(arg) ? std::get<int>(arg) : -1);
}

}  // namespace

TEST(Events, ListenersRunInOrderAuthoredFirstAndRemovalKeepsAuthored) {
    SceneFixture f;
    Receiver& r = f.scene.CreateObject("r").AddComponent<Receiver>();
    engine::MethodRegistry::Register("EventTestReceiver", "Record", &RecordArg);
    const engine::Method* m = engine::MethodRegistry::Find("EventTestReceiver", "Record");
    ASSERT_NE(m, nullptr);

    engine::Event<int> e;
    std::vector<std::string> order;
    e.AddListener([&](int v) { order.push_back("first " + std::to_string(v)); });
    const int second = e.AddListener([&](int) { order.push_back("second"); });
    e.AddAuthoredCall({&r, r.handle(), m, engine::MethodArg{7}});
    e.AddAuthoredCall({&r, r.handle(), m, engine::MethodArg{}});  // no fixed argument: gets the event's
    e.Invoke(3);
    EXPECT_EQ(order, (std::vector<std::string>{"first 3", "second"}));
    EXPECT_EQ(r.got, (std::vector<int>{7, 3}));

    e.RemoveListener(second);
    order.clear();
    e.Invoke(4);
    EXPECT_EQ(order, (std::vector<std::string>{"first 4"}));

    e.RemoveAllListeners();
    r.got.clear();
    e.Invoke(5);
    EXPECT_TRUE(order.size() == 1) << "run-time listeners are gone";
    EXPECT_EQ(r.got, (std::vector<int>{7, 5})) << "authored calls stay";
}

TEST(Events, ListenersAddedOrRemovedDuringInvokeAndOwnedListenersDieWithTheirOwner) {
    SceneFixture f;
    engine::Event<> e;
    int calls = 0, late = 0;
    int selfId = 0;
    // The id is captured by reference because it is known only once AddListener returns. The
    // closure still uses its captures after removing itself, so the event must keep it alive until
    // the call ends.
    selfId = e.AddListener([&] {
        ++calls;
        e.RemoveListener(selfId);
        e.AddListener([&] { ++late; });
    });
    e.Invoke();
    e.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(late, 1) << "a listener added during Invoke first runs at the next one";

    engine::SceneObject& owner = f.scene.CreateObject("owner");
    int owned = 0;
    e.AddListener(owner.handle(), [&] { ++owned; });
    e.Invoke();
    // No frame runs before the next Invoke: the owner's handle is dead at once, and owned stays at
    // 1.
    engine::Destroy(owner);
    e.Invoke();
    EXPECT_EQ(owned, 1);
}

TEST(RandomNumbers, RangesAndSeeding) {
    engine::Random a(42), b(42);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = a.Range(0, 3);
        EXPECT_EQ(v, b.Range(0, 3));
        EXPECT_TRUE(v >= 0 && v < 3);
        sawMin |= v == 0;
        const float x = a.Range(-1.f, 1.f);
        // The result is dropped, but b must draw whatever a draws, or the integers compared in the
        // next round would differ.
        b.Range(-1.f, 1.f);
        EXPECT_TRUE(x >= -1.f && x <= 1.f);
        const glm::vec3 p = a.InsideUnitSphere();
        b.InsideUnitSphere();
        EXPECT_LE(glm::dot(p, p), 1.f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its lower end";
    engine::Random zero(0);
    EXPECT_FLOAT_EQ(zero.Range(2.f, 2.f), 2.f);
}
