/*
 * Plays tween-driven animations in a scene that is stepped by hand, then reads the scale, position
 * or angle they left on their objects. The component tests share one path: add the component to a
 * box, set its fields, call PlayAnim, advance time with Run and sample the result. Because frames
 * have a fixed length, a sample falls at a known point of the motion. The last test steps no
 * frames at all: it saves and restores a transform and checks one point of a spiral.
 */
#include <gtest/gtest.h>

#include "../../engine/scene/SceneTestUtil.h"
#include "engine/tween/Tweens.h"
#include "game/animation/DOAnimationMath.h"
#include "game/animation/DOAnimationsHandler.h"
#include "game/animation/DOArcMove.h"
#include "game/animation/DOLocalJumpsRotate.h"
#include "game/animation/DOMultiplyScale.h"
#include "game/animation/DOScaleAnim.h"

namespace {

class AnimationRecordsTest : public ::testing::Test, public SceneFixture {
protected:
    AnimationRecordsTest() : SceneFixture(engine::Modules::Tweens) {}
    // Steps whole frames of 1/100 s until t seconds have passed since the last call.
    void Run(float seconds) { Frames(int(seconds * 100.f + 0.5f), 0.01f); }
    // Names need not be unique here: the first test makes two objects both called "box", one per
    // direction.
    engine::SceneObject& Box(const char* name = "box") { return scene.CreateObject(name); }
};

TEST_F(AnimationRecordsTest, ScaleAnimShowsItsStartScaleAtOnceEitherWay) {
    for (const bool backwards : {false, true}) {
        auto& anim = Box().AddComponent<DOScaleAnim>();
        anim.startScale = glm::vec3(0.5f);
        anim.endScale = glm::vec3(2.f);
        anim.DoAnimationSettings.playBackwards = backwards;
        anim.PlayAnim();
        // Read before any frame has run, so PlayAnim itself must write the start scale. If the
        // first tween step did it, the object would show its old scale for a moment.
        EXPECT_EQ(anim.object().localScale(), glm::vec3(0.5f)) << "backwards " << backwards;
        Run(0.01f);  // one frame on, just off the start towards the end
        EXPECT_GT(anim.object().localScale().x, 0.5f) << "backwards " << backwards;
        EXPECT_LT(anim.object().localScale().x, 0.8f) << "backwards " << backwards;
    }
}

TEST_F(AnimationRecordsTest, ScaleAnimPopsInAndWithPlayBackwardsComesBackTwice) {
    auto& plain = Box().AddComponent<DOScaleAnim>();
    // No field is set, so this checks the component's defaults: half a second must be enough to
    // reach full scale.
    plain.PlayAnim();
    Run(0.5f);
    EXPECT_NEAR(plain.object().localScale().x, 1.f, 1e-4f);

    auto& twice = Box("twice").AddComponent<DOScaleAnim>();
    twice.DoAnimationSettings.playBackwards = true;
    twice.PlayAnim();
    std::vector<float> samples;
    // Samples fall at 0.5, 1, 1.5 and 2 s, where the scale should be 1, 0, 1 and 0.
    for (int i = 0; i < 4; ++i) {
        Run(0.5f);
        samples.push_back(twice.object().localScale().x);
    }
    // up, down, then the whole sequence backwards: up again and down again
    EXPECT_NEAR(samples[0], 1.f, 0.02f);
    EXPECT_NEAR(samples[1], 0.f, 0.02f);
    // the backwards pass starts on the frame after the forward one ends
    EXPECT_NEAR(samples[2], 1.f, 0.05f);
    EXPECT_NEAR(samples[3], 0.f, 0.05f);
    // A third rise would bring the scale near 1 again by now, so a reading of 0 shows that the
    // animation has ended.
    Run(0.5f);
    EXPECT_NEAR(twice.object().localScale().x, 0.f, 0.02f);
}

TEST_F(AnimationRecordsTest, LoopSettingsDecideTheLoopCount) {
    auto& endless = Box("endless").AddComponent<DOMultiplyScale>();
    endless.DoAnimationSettings.loop = true;
    endless.DoAnimationSettings.LoopCount = -1;
    auto& once = Box("once").AddComponent<DOMultiplyScale>();
    once.DoAnimationSettings.LoopCount = 5;  // ignored without loop
    endless.PlayAnim();
    once.PlayAnim();
    Run(0.1f);
    EXPECT_NEAR(once.object().localScale().x, 1.2f, 0.01f);  // 1.2 times the rest scale at half time
    Run(1.f);
    // At 1.1 s the tween with loop on and a count of -1 is still running, while the other has
    // ended on its rest scale.
    EXPECT_TRUE(endless.DOAnim.IsActive());
    EXPECT_FALSE(once.DOAnim.IsActive());
    EXPECT_NEAR(once.object().localScale().x, 1.f, 1e-4f);
}

TEST_F(AnimationRecordsTest, RepeatLocalMoveReturnsToItsOriginAfterEveryStep) {
    auto& box = Box();
    // Zero steps give an empty animation of zero length, so the box is still at its origin for the
    // real run below.
    EXPECT_EQ(DOAnimationsHandler::RepeatLocalMove(box, 0, {0, 1, 0}, 1.f, engine::Ease::Linear).Duration(), 0.f);
    DOAnimationsHandler::RepeatLocalMove(box, 3, {0, 1, 0}, 1.f, engine::Ease::Linear);
    // A step lasts 1 s: the box is at the full offset, y = 1, after 0.5 s and back at y = 0 after
    // the other half.
    for (int step = 0; step < 3; ++step) {
        Run(0.5f);
        EXPECT_NEAR(box.localPosition().y, 1.f, 0.02f);
        Run(0.5f);
        EXPECT_NEAR(box.localPosition().y, 0.f, 0.02f);
    }
}

TEST_F(AnimationRecordsTest, JumpRotateTurnsTargetPartWayAndArcMoveStretchesItsTimes) {
    auto& rotate = Box("rotator").AddComponent<DOLocalJumpsRotate>();
    auto& target = Box("target");
    rotate.target = &target;
    rotate.persent = 0.5f;
    rotate.PlayAnim();
    Run(0.9f);
    EXPECT_NEAR(target.localEulerAngles().z, -90.f, 0.1f);

    auto& arc = Box("arc").AddComponent<DOArcMove>();
    arc.multiplierTime = 2.f;
    arc.PlayAnim();
    EXPECT_FLOAT_EQ(arc.timeX, 1.f);
    // The checks belong to different plays: timeX is read after the first, timeY and the length of
    // the tween after the second.
    arc.PlayAnim();
    EXPECT_FLOAT_EQ(arc.timeY, 2.f);
    EXPECT_NEAR(arc.DOAnim.Duration(), 2.f, 1e-4f);
}

TEST_F(AnimationRecordsTest, SnapshotsRestoreWhatTheirKindKeeps) {
    auto& parent = Box("parent");
    parent.SetPosition({10, 0, 0});
    auto& child = scene.CreateObject("child", &parent);
    child.SetLocalPosition({1, 2, 3});
    child.SetLocalScale(glm::vec3(2.f));
    // The child's world position is the parent's (10, 0, 0) plus its local (1, 2, 3), so the
    // Global snapshot must bring it back to x = 11.
    const auto global = DoAnimationTranformSave::InitTranform(child, DoAnimationTranformSave::TranformType::Global);
    child.SetPosition({0, 0, 0});
    child.SetLocalScale(glm::vec3(5.f));
    global.ReturnPosition(child, DoAnimationTranformSave::TranformType::Global);
    EXPECT_NEAR(child.position().x, 11.f, 1e-4f);
    // The scale was changed from 2 to 5 after the snapshot, so this shows that ReturnPosition
    // restores the scale as well as the position.
    EXPECT_EQ(child.localScale(), glm::vec3(2.f));
    EXPECT_EQ(DOAnimationMath::SpiralArchimedeanPoint(100, 50, 0), glm::vec2(51, 25));
}

}  // namespace
