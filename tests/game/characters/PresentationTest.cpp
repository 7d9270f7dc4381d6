/*
 * Tests how a character's state is shown: the body turning to a heading, the camera or a target,
 * the animator's Speed parameter during a pause, and the ragdoll's bodies, colliders and joints.
 * The scenes are built in code and started before anything is checked. MeshHandler and
 * RagdollController are called directly instead of being reached through movement or death. The
 * turning tests run a frame first, because a turn that is not instant closes a share of the angle
 * that depends on the frame time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "CharacterScene.h"

namespace {

// The dot product of two unit quaternions is the cosine of half the angle between them, hence the
// factor of 2. The absolute value treats a quaternion and its negative as the same rotation, and
// the cap at 1 keeps a rounding error from making acos return NaN.
float DegreesBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2.f * std::acos(std::min(std::abs(glm::dot(a, b)), 1.f)));
}

TEST(BodyTurning, InstantTurnsFinishInOneFrameAndNormalOnesCloseRateTimesFrameTime) {
    // At a rate of 20 and a frame of 1/30 second, a normal turn closes 20/30 of the angle, so 30
    // of the 90 degrees are left. An instant turn leaves none.
    const struct {
        bool instant;
        float remainingAfterOneFrame;  // of a 90 degree turn, at 30 frames per second
    } cases[] = {{true, 0.f}, {false, 90.f * (1.f - 20.f / 30.f)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instant);
        CharacterScene s;
        s.AddFloor(0.f);
        Player& player = s.AddPlayer();
        s.Start();
        s.Frames(1, 1.f / 30.f);  // frame time for the turn
        MeshHandler& body = *player.meshHandler;
        body.LookAtHorizontalMove(1.f, c.instant);
        const glm::quat wanted = glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 1.f, 0.f));
        EXPECT_NEAR(DegreesBetween(body.object().rotation(), wanted), c.remainingAfterOneFrame, 0.5f);
    }
}

// A player on a floor, started and one frame in.
Player& StartedPlayer(CharacterScene& s) {
    s.AddFloor(0.f);
    Player& player = s.AddPlayer();
    s.Start();
    s.Frames(1);
    return player;
}

TEST(BodyTurning, WantedFacingsOfEachLook) {
    CharacterScene s;
    MeshHandler& body = *StartedPlayer(s).meshHandler;
    const auto facing = [&] { return body.object().forward(); };
    // Only the sign of the move matters: -0.3 must give a full turn to -x, not a partial one.
    body.LookAtHorizontalMove(-0.3f, true);
    EXPECT_NEAR(facing().x, -1.f, 1e-4f);
    body.LookAtHorizontalMove(0.f, true);  // no direction: facing the wall
    EXPECT_NEAR(facing().z, 1.f, 1e-4f);
    // This look takes no instant flag, so each call closes only a share of the remaining angle.
    // The calls reuse the time of the last frame, so repeating them is enough to converge without
    // running more frames.
    for (int i = 0; i < 120; ++i) body.LookAtCamera();
    EXPECT_NEAR(facing().z, -1.f, 1e-3f);
    engine::SceneObject& target = s.scene.CreateObject("Target");
    target.SetPosition(glm::vec3(3.f, 7.f, 0.f));  // height does not matter
    for (int i = 0; i < 120; ++i) body.LookAtTarget(&target);
    EXPECT_NEAR(facing().x, 1.f, 1e-3f);
    EXPECT_NEAR(facing().y, 0.f, 1e-4f);
}

// The facing read is the body's world rotation, its root's turn included: a body that faces the
// heading through its root alone is left as it is, and a turn lands on the heading in the world.
TEST(BodyTurning, UnderATurnedRootTheWorldFacingIsWhatCounts) {
    CharacterScene s;
    Player& player = StartedPlayer(s);
    MeshHandler& body = *player.meshHandler;
    const glm::quat identity{1.f, 0.f, 0.f, 0.f};
    // With no local rotation the body faces +x purely through its root. A turn worked out from the
    // local rotation would see +z and move the body away from the heading it already has.
    body.object().SetLocalRotation(identity);
    player.object().SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 1.f, 0.f)));  // faces +x
    body.LookAtHorizontalMove(1.f, false);
    EXPECT_EQ(body.object().localRotation(), identity);
    // Facing -x in the world under a root that faces +x takes a half turn locally, so a heading
    // written straight into the local rotation would end up wrong.
    body.LookAtHorizontalMove(-1.f, true);
    EXPECT_NEAR(body.object().forward().x, -1.f, 1e-4f);
}

TEST(AnimationSpeedParameter, FollowsThePause) {
    CharacterScene s;
    s.AddFloor(0.f);
    Player& player = s.AddPlayer();
    Enemy& enemy = s.AddEnemy(glm::vec3(5.f, 0.f, 0.f));
    s.Start();
    // No frame runs between the pause and the checks, so SetPause has to reach the animators
    // before it returns.
    s.level.SetPause(true);
    EXPECT_EQ(player.AnimationController->animator()->GetFloat("Speed"), 0.f);
    EXPECT_EQ(enemy.AnimationController->animator()->GetFloat("Speed"), 0.f);
    s.level.SetPause(false);
    EXPECT_EQ(player.AnimationController->animator()->GetFloat("Speed"), 1.f);
}

TEST(Ragdoll, StartsOffAndSwitchesBodiesAndColliders) {
    CharacterScene s;
    s.AddFloor(0.f);
    Player& player = s.AddPlayer();
    s.Start();
    RagdollController& ragdoll = *player.RagdollController;
    for (auto& bone : ragdoll.colliders) {
        EXPECT_TRUE(bone->RB->isKinematic());
        EXPECT_FALSE(bone->RB->useGravity);
        EXPECT_FALSE(bone->Collider->enabled());
    }
    ragdoll.SetColliderEnabled(true);
    EXPECT_TRUE(ragdoll.colliders[0]->Collider->enabled());
    EXPECT_TRUE(ragdoll.colliders[0]->RB->isKinematic());  // bodies untouched
    // Enabling the ragdoll hands the bones to physics: bodies that are no longer kinematic respond
    // to forces, and gravity pulls them down.
    ragdoll.SetRagdollEnabled(true);
    for (auto& bone : ragdoll.colliders) {
        EXPECT_FALSE(bone->RB->isKinematic());
        EXPECT_TRUE(bone->RB->useGravity);
    }
}

TEST(Ragdoll, EnablingReconnectsJointsAsBuilt) {
    CharacterScene s;
    s.AddFloor(0.f);
    Player& player = s.AddPlayer();
    s.Start();
    RagdollColliders& chest = *player.RagdollController->colliders[1];
    ASSERT_TRUE(chest.joint);
    // The bone keeps its own reference to the connected body, apart from the joint's, so there is
    // something to restore from after the joint's is cleared.
    engine::Rigidbody* hips = chest.connectedBody.get();
    ASSERT_NE(hips, nullptr);
    const glm::vec3 anchor = chest.joint->anchor;
    // Both joint settings are spoiled on purpose; enabling the ragdoll must write back the
    // connected body and the anchor the joint was built with.
    chest.joint->connectedBody.Reset();
    chest.joint->anchor = glm::vec3(9.f);
    player.RagdollController->SetRagdollEnabled(true);
    EXPECT_EQ(chest.joint->connectedBody.get(), hips);
    EXPECT_EQ(chest.joint->anchor, anchor);
    // A bone without a joint only switches its body and collider.
    RagdollColliders& root = *player.RagdollController->colliders[0];
    EXPECT_FALSE(root.joint);
    EXPECT_FALSE(root.RB->isKinematic());
}

}  // namespace
