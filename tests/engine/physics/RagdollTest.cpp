#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestUtil.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterJoint.h"

using engine::CharacterJoint;
using engine::Rigidbody;
using engine::SceneObject;

namespace {

class RagdollTest : public ::testing::Test, public PhysicsFixture {
protected:
    std::vector<Rigidbody*> bones;
    std::vector<CharacterJoint*> joints;

    void SetUp() override {
        SceneObject& floor = Object("floor", {0.f, -0.25f, 0.f});
        Box(floor, {60.f, 0.5f, 60.f});
    }

    // A bone: a capsule along its local y from its origin, a body, and a joint at its origin to
    // the parent bone's body.
    Rigidbody& Bone(const std::string& name, SceneObject* parent, glm::vec3 local, float length) {
        SceneObject& o = scene.CreateObject(name, parent);
        o.SetLayer(engine::Layers::NameToLayer("Ragdoll"));
        o.SetLocalPosition(local);
        auto& capsule = o.AddComponent<engine::CapsuleCollider>();
        capsule.radius = 0.08f;
        capsule.height = length;
        capsule.center = {0.f, -length * 0.5f, 0.f};
        auto& rb = o.AddComponent<Rigidbody>();
        rb.SetKinematic(true);
        rb.useGravity = false;
        if (Rigidbody* parentBody = parent ? parent->GetComponent<Rigidbody>() : nullptr) {
            auto& joint = o.AddComponent<CharacterJoint>();
            joint.connectedBody = parentBody;
            joints.push_back(&joint);
        }
        bones.push_back(&rb);
        return rb;
    }

    // Hips with a spine and head above and two legs of two bones below, standing on the floor.
    void Build() {
        SceneObject& root = scene.CreateObject("Body");
        root.SetPosition({0.f, 0.f, 0.f});
        Rigidbody& hips = Bone("Hips", &root, {0.f, 1.f, 0.f}, 0.2f);
        Rigidbody& spine = Bone("Spine", &hips.object(), {0.f, 0.5f, 0.f}, 0.5f);
        Bone("Head", &spine.object(), {0.f, 0.25f, 0.f}, 0.25f);
        for (float side : {-0.12f, 0.12f}) {
            Rigidbody& upper = Bone("UpperLeg", &hips.object(), {side, 0.f, 0.f}, 0.45f);
            Bone("LowerLeg", &upper.object(), {0.f, -0.45f, 0.f}, 0.45f);
        }
    }

    void GoLive(glm::vec3 impulse) {
        for (Rigidbody* rb : bones) {
            rb->SetKinematic(false);
            rb->useGravity = true;
        }
        for (Rigidbody* rb : bones) rb->AddForce(impulse, engine::ForceMode::Impulse);
    }

    float WorstJointGap() const {
        float worst = 0.f;
        for (CharacterJoint* j : joints) {
            const glm::vec3 a = j->object().TransformPoint(j->anchor);
            const glm::vec3 b = j->connectedBody->object().TransformPoint(j->connectedAnchor);
            worst = std::max(worst, glm::distance(a, b));
        }
        return worst;
    }

    // The widest joint gap over the next n steps.
    float WorstJointGapOver(int n) {
        float worst = 0.f;
        for (int i = 0; i < n; ++i) {
            Steps(1);
            worst = std::max(worst, WorstJointGap());
        }
        return worst;
    }
};

TEST_F(RagdollTest, KinematicBonesFollowTheirAnimationAndKeepTheirPose) {
    Build();
    SceneObject& hips = bones[0]->object();
    Steps(10);
    EXPECT_EQ(hips.position(), glm::vec3(0.f, 1.f, 0.f));
    // Animation moves bones; the joints re-anchor to the animated pose while kinematic.
    bones[1]->object().SetLocalEulerAngles({0.f, 0.f, 30.f});
    hips.SetPosition({2.f, 1.2f, 0.f});
    Steps(2);
    EXPECT_EQ(hips.position(), glm::vec3(2.f, 1.2f, 0.f));
    EXPECT_LT(WorstJointGap(), 1e-4f);
}

TEST_F(RagdollTest, LiveRagdollFlies_CollapsesOnTheFloor_AndComesToRestWithJointsHeld) {
    Build();
    Steps(2);
    GoLive(glm::vec3(0.f, 12.f, -12.f) * 0.1f);
    float highest = 0.f, worstGap = 0.f;
    for (int i = 0; i < 400; ++i) {
        Steps(1);
        highest = std::max(highest, bones[0]->object().position().y);
        worstGap = std::max(worstGap, WorstJointGap());
    }
    EXPECT_GT(highest, 1.05f);   // the push lifted it first
    EXPECT_LT(worstGap, 0.05f);  // the joints held all the way
    for (Rigidbody* rb : bones) {
        EXPECT_TRUE(rb->IsSleeping()) << rb->object().name() << " still moving at " << glm::length(rb->velocity)
                                      << " m/s, " << glm::length(rb->angularVelocity) << " rad/s";
        // Lying on the floor: every bone's capsule is above the floor top and close to it.
        const glm::vec3 p = rb->object().position();
        EXPECT_GT(p.y, 0.f);
        EXPECT_LT(p.y, 0.6f) << rb->object().name();
    }
    EXPECT_LT(bones[0]->object().position().z, -0.1f);  // it went backwards
}

TEST_F(RagdollTest, JointsFollowABodyRegisteredAgainAndANewConnectedBody) {
    Build();
    Steps(2);
    Rigidbody& spine = *bones[1];
    spine.SetEnabled(false);  // leaves the world; the body added next takes its slot
    Object("stranger", {5.f, 3.f, 0.f}).AddComponent<Rigidbody>().SetKinematic(true);
    Steps(1);
    spine.SetEnabled(true);
    Steps(1);
    joints[1]->connectedBody = bones[4];  // the head now hangs from a lower leg
    Steps(1);
    GoLive(glm::vec3(0.f, 6.f, -6.f) * 0.1f);
    EXPECT_LT(WorstJointGapOver(100), 0.05f);
}

// An animated ragdoll whose colliders are off (as a character's, until it dies) is parked out of
// the step with its joints; it comes back as it was when its bones turn dynamic or a collider
// joins them.
TEST_F(RagdollTest, BonesWithoutCollidersWaitOutOfTheStepAndComeBackAsTheyWere) {
    Build();
    auto setColliders = [&](bool on) {
        for (Rigidbody* rb : bones) rb->GetComponent<engine::Collider>()->SetEnabled(on);
    };
    setColliders(false);
    Steps(1);  // the joints take their connected anchors from this pose, then wait
    EXPECT_EQ(engine::PhysicsWorld::ParkedBodyCount(), bones.size());
    const glm::vec3 headAnchor = joints[1]->connectedAnchor;
    bones[1]->object().SetLocalEulerAngles({0.f, 0.f, 30.f});
    bones[0]->object().SetPosition({1.f, 1.2f, 0.f});
    Steps(3);
    EXPECT_EQ(joints[1]->connectedAnchor, headAnchor);
    EXPECT_EQ(bones[0]->object().position(), glm::vec3(1.f, 1.2f, 0.f));

    bones[2]->GetComponent<engine::Collider>()->SetEnabled(true);  // the head's collider: back at once
    EXPECT_EQ(engine::PhysicsWorld::ParkedBodyCount(), bones.size() - 1);
    bones[2]->GetComponent<engine::Collider>()->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(engine::PhysicsWorld::ParkedBodyCount(), bones.size());

    setColliders(true);
    GoLive(glm::vec3(0.f, 6.f, -6.f) * 0.1f);
    EXPECT_EQ(engine::PhysicsWorld::ParkedBodyCount(), 0u);
    EXPECT_LT(WorstJointGapOver(150), 0.05f);
    EXPECT_LT(bones[0]->object().position().y, 0.6f);  // fell to the floor
}

// A parked body that turns dynamic brings its joints back with it, and a body that leaves the
// world while parked lets its joints find it again when it returns.
TEST_F(RagdollTest, ParkedBodiesTurnedDynamicOrRegisteredAgainTakeTheirJointsAlong) {
    Build();
    for (Rigidbody* rb : bones) rb->GetComponent<engine::Collider>()->SetEnabled(false);
    Steps(2);
    Rigidbody& head = *bones[2];
    head.SetKinematic(false);  // held up by its joint to the parked spine, not falling
    head.useGravity = true;
    const glm::vec3 start = head.object().position();
    Steps(20);
    EXPECT_LT(glm::distance(head.object().position(), start), 0.02f);
    EXPECT_EQ(engine::PhysicsWorld::ParkedBodyCount(), bones.size() - 1);

    bones[1]->SetEnabled(false);  // the spine leaves and comes back in another slot
    Object("stranger", {5.f, 3.f, 0.f}).AddComponent<Rigidbody>().SetKinematic(true);
    Steps(1);
    bones[1]->SetEnabled(true);
    Steps(1);
    for (Rigidbody* rb : bones) rb->GetComponent<engine::Collider>()->SetEnabled(true);
    GoLive(glm::vec3(0.f, 6.f, -6.f) * 0.1f);
    EXPECT_LT(WorstJointGapOver(100), 0.05f);
}

TEST_F(RagdollTest, LooseBricksFlySpinFallAndSettleOnAFace) {
    std::vector<Rigidbody*> bricks;
    for (int i = 0; i < 6; ++i) {
        SceneObject& o = Object("brick" + std::to_string(i), {i * 0.5f, 1.f + (i % 2) * 0.3f, 0.f}, "Debris");
        Box(o, {0.4f, 0.2f, 0.25f});
        auto& rb = o.AddComponent<Rigidbody>();
        rb.SetKinematic(true);
        rb.useGravity = false;
        bricks.push_back(&rb);
    }
    Steps(5);
    for (Rigidbody* rb : bricks) EXPECT_EQ(rb->object().position().y >= 1.f, true);
    engine::Random rng(7);
    for (Rigidbody* rb : bricks) {
        rb->SetKinematic(false);
        rb->useGravity = true;
        rb->AddForce({2.f, 4.f, 1.f}, engine::ForceMode::Impulse);
        rb->angularVelocity = rng.InsideUnitSphere() * 10.f;
    }
    Steps(2);
    EXPECT_GT(bricks[0]->object().position().y, 1.f);
    Steps(400);
    for (Rigidbody* rb : bricks) {
        SCOPED_TRACE(rb->object().name());
        EXPECT_TRUE(rb->IsSleeping());
        EXPECT_GT(rb->object().position().x, 1.f);
        // Resting on one of its faces: its centre is half of one of its sizes above the floor,
        // and one of its axes points straight up.
        const float y = rb->object().position().y;
        const float bestFace = std::min({std::fabs(y - 0.1f), std::fabs(y - 0.125f), std::fabs(y - 0.2f)});
        EXPECT_LT(bestFace, 0.012f) << y;
        const glm::quat q = rb->object().rotation();
        float upright = 0.f;
        for (const glm::vec3& axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)})
            upright = std::max(upright, std::fabs((q * axis).y));
        EXPECT_GT(upright, 0.99f);
    }
}

TEST_F(RagdollTest, SleepingBodiesWakeWhenMovedPushedOrLeftWithoutSupport) {
    SceneObject& shelf = Object("shelf", {0.f, 1.75f, 0.f});
    auto& shelfBox = Box(shelf, {2.f, 0.5f, 2.f});
    SceneObject& o = Object("brick", {0.f, 2.1f, 0.f}, "Debris");
    Box(o, {0.4f, 0.2f, 0.2f});
    auto& rb = o.AddComponent<Rigidbody>();
    Steps(60);
    ASSERT_TRUE(rb.IsSleeping());
    EXPECT_NEAR(o.position().y, 2.1f, 0.01f);

    o.SetPosition({0.f, 3.f, 0.f});  // moved by code: falls back onto the shelf
    Steps(60);
    EXPECT_NEAR(o.position().y, 2.1f, 0.01f);
    ASSERT_TRUE(rb.IsSleeping());

    rb.AddForce({0.f, 3.f, 0.f}, engine::ForceMode::Impulse);
    Steps(3);
    EXPECT_GT(o.position().y, 2.15f);
    Steps(60);
    ASSERT_TRUE(rb.IsSleeping());

    shelfBox.SetEnabled(false);  // the support goes: down to the floor
    Steps(60);
    EXPECT_NEAR(o.position().y, 0.1f, 0.01f);
}

}  // namespace
