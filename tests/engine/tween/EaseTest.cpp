/*
 * Checks the maths that shapes tweens: the named easing functions and the keyframed
 * AnimationCurve. Easing values are compared with results worked out by hand, with a small
 * tolerance for floats. Curves are evaluated inside, at and beyond their keys, then read from JSON
 * through the type registry, where badly ordered keys must be reported with their place in the
 * file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Reflect.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

using engine::Ease;
using engine::EaseCurve;

TEST(EaseTest, EveryNamedCurveRunsFromZeroToOne) {
    // The loop counts through the enum, so the named curves must stay contiguous between these two
    // ends; one added in between is tested without a change here.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(EaseCurve::Evaluate(e, 0.f), 0.f, 1e-5f) << "ease " << i;
        EXPECT_NEAR(EaseCurve::Evaluate(e, 1.f), 1.f, 1e-5f) << "ease " << i;
    }
}

TEST(EaseTest, MidpointsAndOvershoots) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and its value at 0.75 mirrors that as 1 - 0.125.
    // InExpo at 0.5 is 2^(10 * (0.5 - 1)) = 2^-5 = 0.03125.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutCirc, 0.5f, 0.5f},    {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseCurve::Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
    EXPECT_LT(EaseCurve::Evaluate(Ease::InBack, 0.2f), 0.f);   // pulls back first
    EXPECT_GT(EaseCurve::Evaluate(Ease::OutBack, 0.8f), 1.f);  // overshoots the end
    EXPECT_GT(EaseCurve::Evaluate(Ease::OutElastic, 0.1f), 1.f);
}

TEST(EaseTest, UnsetMeansTheDefaultOfTheKind) {
    EXPECT_EQ(engine::ResolveEase(Ease::Unset, false), Ease::OutQuad);
    // The flag picks the default only for Unset; an ease that was chosen passes through unchanged.
    EXPECT_EQ(engine::ResolveEase(Ease::Unset, true), Ease::Linear);
    EXPECT_EQ(engine::ResolveEase(Ease::InBack, true), Ease::InBack);
    EXPECT_FLOAT_EQ(EaseCurve::Evaluate(Ease::Unset, 0.3f), EaseCurve::Evaluate(Ease::OutQuad, 0.3f));
}

TEST(AnimationCurveTest, HermiteSegmentsHoldTheirEnds) {
    const auto linear = engine::AnimationCurve::Linear(0.f, 0.f, 2.f, 4.f);
    // The line rises 4 over 2 seconds, so 0.5 gives 1. Times outside the keys hold the nearest end
    // value instead of extrapolating.
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1.f);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1.f), 0.f);
    EXPECT_FLOAT_EQ(linear.Evaluate(3.f), 4.f);

    const auto smooth = engine::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    EXPECT_NEAR(smooth.Evaluate(0.1f), 0.028f, 1e-5f);  // flat tangents: 3t^2 - 2t^3

    // A bump: up with slope 4, down with slope -4, through three keys.
    engine::AnimationCurve bump{{{0.f, 0.f, 0.f, 4.f}, {0.5f, 1.f, 0.f, 0.f}, {1.f, 0.f, -4.f, 0.f}}};
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 1.f);
    // Tangents are scaled by the segment's length of 0.5. Halfway up, the value is 0.5 * 1 + 0.125
    // * 0.5 * 4 = 0.75, and the falling side gives the same by symmetry.
    EXPECT_NEAR(bump.Evaluate(0.25f), bump.Evaluate(0.75f), 1e-6f);
    EXPECT_GT(bump.Evaluate(0.25f), 0.5f);
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(engine::AnimationCurve{}.Evaluate(0.5f), 0.f);
}

namespace {
struct CurveHolder {
    engine::AnimationCurve curve;
};
// The registered name is both the JSON key and the first part of the path in error messages.
ENGINE_STRUCT(CurveHolder) { t.Field("curve", &CurveHolder::curve); }
}  // namespace

TEST(AnimationCurveTest, ReadsKeysAndRefusesThemOutOfOrder) {
    CurveHolder holder;
    engine::LoadContext ctx("curve.json");
    const auto* type = engine::TypeRegistry::Find(std::type_index(typeid(CurveHolder)));
    ASSERT_NE(type, nullptr);
    // The first key gives no tangents, which must not count as an error.
    engine::TypeRegistry::ReadFields(
        *type, &holder,
        engine::json::parse(R"({"curve":{"keys":[{"time":0,"value":1},{"time":1,"value":3,"inTangent":2}]}})"), ctx);
    ASSERT_TRUE(ctx.ok());
    ASSERT_EQ(holder.curve.keys.size(), 2u);
    EXPECT_FLOAT_EQ(holder.curve.keys[1].inTangent, 2.f);

    // Errors collect in the context, so the failing read gets a fresh one.
    engine::LoadContext bad("curve.json");
    engine::TypeRegistry::ReadFields(
        *type, &holder, engine::json::parse(R"({"curve":{"keys":[{"time":1,"value":1},{"time":0.5,"value":3}]}})"),
        bad);
    ASSERT_FALSE(bad.ok());
    EXPECT_NE(bad.errors()[0].find("curve.json"), std::string::npos);
    // The second key's time, 0.5, is below the first one's 1, so the path points at index 1.
    EXPECT_NE(bad.errors()[0].find("/curve/keys/1/time"), std::string::npos) << bad.errors()[0];
}
