/*
 * Runs the tweens that move, rotate and scale scene objects, and compares the transforms with
 * worked positions after steps driven by hand. A move reads its starting position when it starts,
 * not when it is created, so changes made in between count. The last test destroys an object that
 * tweens still act on.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "TweenTestUtil.h"
#include "engine/tween/TransformTweens.h"

using engine::Ease;

namespace {
// Compares each component by itself; the rotation checks pass a wider tolerance than the default.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
}  // namespace

using TransformTweens = TweenFixture;

TEST_F(TransformTweens, MovesTakeTheirStartWhenTheyStart) {
    engine::SceneObject* parent = &scene.CreateObject("Parent");
    parent->SetPosition({10, 0, 0});
    engine::SceneObject* o = &scene.CreateObject("Box", parent);
    engine::DOMove(*o, {20, 4, 0}, 1.f).SetEase(Ease::Linear).SetDelay(0.5f);
    o->SetLocalPosition({0, 0, 0});  // moved again before the tween starts
    // After the 0.5 s delay the move is half done: world x goes from 10 to 20, giving 15, and y
    // from 0 to 4, giving 2.
    Step(1.f);
    ExpectVec(o->position(), {15, 2, 0});
    engine::DOLocalMoveY(*o, 10.f, 1.f).SetEase(Ease::Linear).SetRelative();
    // The world move updates first and puts local y at 4 before the relative tween reads its
    // start; half of its 10 is then added.
    Step(0.5f);  // the world move ends while the local one runs from its own start
    ExpectVec(o->localPosition(), {10, 4 + 5, 0});
}

TEST_F(TransformTweens, RotationsGoTheShortWayOrThroughFullTurns) {
    engine::SceneObject* o = &scene.CreateObject("Spinner");
    engine::DOLocalRotate(*o, {0, 270, 0}, 1.f).SetEase(Ease::Linear);  // the short way is -90
    Step(0.5f);
    ExpectVec(o->localEulerAngles(), {0, -45, 0}, 1e-2f);
    Step(0.5f);

    engine::SceneObject* wheel = &scene.CreateObject("Wheel");
    // Despite its name this counts updates, one for each of the two steps below.
    float maxTurn = 0.f;
    engine::DORotate(*wheel, {0, 0, 720}, 1.f, engine::RotateMode::FastBeyond360).SetEase(Ease::Linear).OnUpdate([&] {
        maxTurn += 1.f;
    });
    Step(0.125f);
    ExpectVec(wheel->eulerAngles(), {0, 0, 90}, 1e-2f);
    Step(0.25f);  // 270 degrees in: past a half turn, which the short way never reaches
    ExpectVec(wheel->eulerAngles(), {0, 0, -90}, 1e-2f);
    EXPECT_EQ(maxTurn, 2.f);
}

TEST_F(TransformTweens, ScaleJumpAndPunchesEndWhereTheyShould) {
    engine::SceneObject* o = &scene.CreateObject("Pop");
    engine::DOScale(*o, 3.f, 1.f).SetEase(Ease::Linear);
    Step(0.5f);
    ExpectVec(o->localScale(), {2, 2, 2});
    Step(0.5f);

    engine::SceneObject* j = &scene.CreateObject("Jumper");
    // Two hops of height 2 share the 1 s: each lasts 0.5 s and covers 2 units of x, so the first
    // top is at 0.25 s.
    engine::DOJump(*j, {4, 0, 0}, 2.f, 2, 1.f).SetEase(Ease::Linear);
    Step(0.25f);  // the top of the first hop
    ExpectVec(j->position(), {1, 2, 0});
    Step(0.25f);  // landing between hops
    ExpectVec(j->position(), {2, 0, 0});
    Step(0.5f);
    ExpectVec(j->position(), {4, 0, 0});

    engine::SceneObject* p = &scene.CreateObject("Punch");
    p->SetLocalScale({1, 1, 1});
    float furthest = 0.f;
    engine::DOPunchScale(*p, {0.5f, 0.5f, 0.5f}, 1.f).OnUpdate([&] {
        furthest = std::max(furthest, std::abs(p->localScale().x - 1.f));
    });
    // Small steps sample the swing on its way; a single 1 s step would show just the end, where
    // the scale is 1 again.
    Step(0.05f, 20);
    EXPECT_GT(furthest, 0.1f);
    ExpectVec(p->localScale(), {1, 1, 1});
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(TransformTweens, DestroyingTheObjectKillsItsTweensSilently) {
    engine::SceneObject* o = &scene.CreateObject("Doomed");
    int callbacks = 0;
    engine::DOMoveX(*o, 5.f, 1.f).OnUpdate([&] { ++callbacks; }).OnComplete([&] { ++callbacks; });
    engine::Sequence s = engine::Tweens::Sequence();
    engine::SceneObject* survivor = &scene.CreateObject("Survivor");
    s.Append(engine::DOMoveY(*o, 5.f, 1.f)).Join(engine::DOMoveY(*survivor, 5.f, 1.f).SetEase(Ease::Linear));
    // This ends both the plain tween on the object and its child in the sequence. The joined child
    // keeps its timing and reaches 5 * 0.5 = 2.5.
    scene.Destroy(*o);
    Frames(1);
    Step(0.5f);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1);  // the sequence goes on with its live child
    EXPECT_NEAR(survivor->position().y, 2.5f, 1e-4f);
}
