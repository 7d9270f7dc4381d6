#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestUtil.h"
#include "engine/physics/Physics.h"

namespace {

// How the world's records of the scene came to be made: a collider's placed shape is made at its
// first placing (the step's or a query's), a body's motion at its first dynamic step, and both
// come from the free lists when some were given back. None of it may change what happens.
enum class Making {
    AtTheFirstStep,
    ByAQueryBeforeIt,
    PlacedThenSwitchedOffAndOn,  // records given back and taken again, in the other order
    BoneJoinsWhenItDrops,        // a parked bone whose collider joins only when it turns dynamic
    FromALeaversRecords,         // a body and collider that left hand their slots on
};

struct Outcome {
    std::vector<std::string> trace;
    std::vector<glm::vec3> positions;
    std::vector<glm::quat> rotations;
};

Outcome Play(Making making) {
    PhysicsFixture f;
    Outcome out;
    engine::SceneObject& leaver = f.Object("leaver", {100.f, 50.f, 0.f});
    f.Box(leaver, {1.f, 1.f, 1.f});
    leaver.AddComponent<engine::Rigidbody>().useGravity = false;
    f.Steps(1);
    if (making == Making::FromALeaversRecords) engine::Destroy(leaver);

    f.Platform("floor", -20.f, 20.f, 0.f);
    engine::SceneObject& volume = f.Object("volume", {0.f, 1.5f, 0.f}, "Trigger");
    f.Box(volume, {2.f, 3.f, 4.f}, true);
    volume.AddComponent<ContactRecorder>(out.trace, "volume");
    engine::SceneObject& net = f.Object("net", {5.f, 2.f, 0.f});
    f.Box(net, {2.f, 1.f, 4.f}, true);
    net.AddComponent<ContactRecorder>(out.trace, "net");
    std::vector<engine::Rigidbody*> bodies;
    std::vector<engine::Collider*> colliders;
    // Spaced so that no two contacts end in one step: the exits of one step come in the order
    // of the pair table, which follows the serials, and switching colliders off and on renumbers
    // them.
    for (float x : {-4.f, -6.5f, -8.2f}) {
        engine::Rigidbody& walker = f.Character("walker" + std::to_string(bodies.size()), {x, 0.f, 0.f});
        walker.velocity = {3.f, 0.f, 0.f};
        walker.object().AddComponent<ContactRecorder>(out.trace, walker.object().name());
        bodies.push_back(&walker);
        colliders.push_back(walker.object().GetComponent<engine::Collider>());
    }
    engine::SceneObject& boneObject = f.Object("bone", {5.2f, 6.f, 0.f}, "Ragdoll");
    boneObject.SetLocalEulerAngles({0.f, 0.f, 20.f});
    engine::Collider& boneCollider = f.Box(boneObject, {0.6f, 0.3f, 0.3f});
    engine::Rigidbody& bone = boneObject.AddComponent<engine::Rigidbody>();
    bone.SetKinematic(true);
    bodies.push_back(&bone);

    std::vector<engine::Collider*> hits;
    if (making == Making::ByAQueryBeforeIt || making == Making::PlacedThenSwitchedOffAndOn)
        engine::Physics::OverlapSphere(glm::vec3(0.f), 100.f, engine::LayerMask::kEverything, hits);
    if (making == Making::PlacedThenSwitchedOffAndOn) {
        for (engine::Collider* c : colliders) c->SetEnabled(false);
        for (auto c = colliders.rbegin(); c != colliders.rend(); ++c) (*c)->SetEnabled(true);
    }
    if (making == Making::BoneJoinsWhenItDrops) boneCollider.SetEnabled(false);

    for (int step = 0; step < 200; ++step) {
        if (step == 10) {
            boneCollider.SetEnabled(true);
            bone.SetKinematic(false);
        }
        out.trace.push_back("step " + std::to_string(step));
        f.Steps(1);
    }
    for (engine::Rigidbody* rb : bodies) {
        out.positions.push_back(rb->object().position());
        out.rotations.push_back(rb->object().rotation());
    }
    return out;
}

TEST(LateRecordsTest, ContactsAndPosesAreTheSameWhateverMadeTheRecords) {
    const Outcome eager = Play(Making::AtTheFirstStep);
    // The scene does what it is built for: every walker crosses the volume, the bone drops
    // through the net and lies on the floor.
    for (const char* contact : {"volume.Enter(walker0)", "volume.Exit(walker2)", "net.Enter(bone)", "net.Exit(bone)"})
        EXPECT_NE(std::find(eager.trace.begin(), eager.trace.end(), contact), eager.trace.end()) << contact;
    EXPECT_LT(eager.positions.back().y, 0.5f);
    for (Making making : {Making::ByAQueryBeforeIt, Making::PlacedThenSwitchedOffAndOn, Making::BoneJoinsWhenItDrops,
                          Making::FromALeaversRecords}) {
        SCOPED_TRACE(static_cast<int>(making));
        const Outcome late = Play(making);
        EXPECT_EQ(late.trace, eager.trace);
        EXPECT_EQ(late.positions, eager.positions);
        EXPECT_EQ(late.rotations, eager.rotations);
    }
}

}  // namespace
