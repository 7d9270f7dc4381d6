/*
 * Checks the easing curves, called with a start, an end and a progress, at worked points, then the
 * lookups from enum value to function, and then each rate-of-change companion against a slope
 * measured on its curve. The last test covers the sign helpers and the random vector, including
 * the order of its draws, on which results for a fixed seed depend.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "../../support/RuntimeFixture.h"
#include "util/EasingEffects.h"
#include "util/MathHelper.h"
#include "engine/core/Random.h"

using E = EasingEffects;

TEST(EasingEffectsTest, WorkedValues) {
    // 2 + 8 * 0.25 = 4 on the way in, and 2 + 8 * 0.75 = 8 on the way out.
    EXPECT_FLOAT_EQ(E::EaseInQuad(2, 10, 0.5f), 4.f);
    EXPECT_FLOAT_EQ(E::EaseOutQuad(2, 10, 0.5f), 8.f);
    // Progress past 1 is not handled alike: Linear holds at the end value, while the quadratic
    // runs on to 10 * 1.5 * 1.5 = 22.5.
    EXPECT_FLOAT_EQ(E::Linear(0, 10, 1.5f), 10.f);       // clamped
    EXPECT_FLOAT_EQ(E::EaseInQuad(0, 10, 1.5f), 22.5f);  // extrapolated
    // The exponential curves miss their ends by 2^-10, about 0.000977, so callers that need the
    // exact end value must set it themselves.
    EXPECT_NEAR(E::EaseInExpo(0, 1, 0), 0.000977f, 1e-6f);
    EXPECT_NEAR(E::EaseOutExpo(0, 1, 1), 1.f - 0.000977f, 1e-6f);
    // The elastic curves return their end values exactly, hence the comparison without tolerance.
    EXPECT_EQ(E::EaseInElastic(0, 1, 0), 0.f);
    EXPECT_EQ(E::EaseInElastic(0, 1, 1), 1.f);
    EXPECT_EQ(E::EaseInOutElastic(3, 5, 0), 3.f);
    EXPECT_EQ(E::EaseInOutElastic(3, 5, 1), 5.f);
    EXPECT_FLOAT_EQ(E::EaseOutBounce(0, 1, 1), 1.f);
    EXPECT_FLOAT_EQ(E::Spring(0, 1, 0), 0.f);
    EXPECT_NEAR(E::Spring(0, 1, 1), 1.f, 1e-6f);
    // This is 0.25 * (1.35079 - 1.70158), about -0.088: the curve first dips below its start.
    EXPECT_NEAR(E::EaseInBack(0, 1, 0.5f), 0.5f * 0.5f * (2.70158f * 0.5f - 1.70158f), 1e-6f);
    // The in-out elastic keeps the in and out curves' period (0.3), so it differs from the
    // engine's own in-out elastic.
    const float a = 2.f * 0.3f - 1.f;
    // Progress 0.3 lies in the first half, where a is -0.4 and the swing is limited to 0.5 * 2^-4
    // = 0.03125. The shift of 0.075 is a quarter of the period.
    EXPECT_NEAR(E::EaseInOutElastic(0, 1, 0.3f),
                -0.5f * std::exp2(10.f * a) * std::sin((a - 0.075f) * 2.f * 3.14159265f / 0.3f), 1e-6f);
}

TEST(EasingEffectsTest, LookupCoversExactlyTheNamedCurves) {
    // Function pointers are collected in sets, so 32 distinct entries prove that no two enum
    // values share a curve or a companion.
    std::set<E::Function> curves, companions;
    for (int i = 0; i <= 31; ++i) {
        const auto ease = static_cast<E::Ease>(i);
        ASSERT_NE(E::GetEasingFunction(ease), nullptr) << i;
        ASSERT_NE(E::GetEasingFunctionDerivative(ease), nullptr) << i;
        curves.insert(E::GetEasingFunction(ease));
        companions.insert(E::GetEasingFunctionDerivative(ease));
    }
    EXPECT_EQ(curves.size(), 32u);
    EXPECT_EQ(companions.size(), 32u);
    EXPECT_EQ(E::GetEasingFunction(E::Ease::Linear), &E::Linear);
    EXPECT_EQ(E::GetEasingFunction(E::Ease::Spring), &E::Spring);
    EXPECT_EQ(E::GetEasingFunctionDerivative(E::Ease::EaseInOutBack), &E::EaseInOutBackD);
    // Numbers just outside 0 to 31 give null, so a caller that casts a number to the enum has to
    // check before calling.
    EXPECT_EQ(E::GetEasingFunction(static_cast<E::Ease>(32)), nullptr);
    EXPECT_EQ(E::GetEasingFunction(static_cast<E::Ease>(-1)), nullptr);
    EXPECT_EQ(E::GetEasingFunctionDerivative(static_cast<E::Ease>(32)), nullptr);
}

// The companions are rates of change: per progress for the in and out curves and the in-out
// sine, per w = 2 * progress (half the rate) for the other in-out curves.
TEST(EasingEffectsTest, CompanionsMatchTheSlopeOfTheirCurves) {
    const std::set<E::Ease> halfRate = {E::Ease::EaseInOutQuad,  E::Ease::EaseInOutCubic, E::Ease::EaseInOutQuart,
                                        E::Ease::EaseInOutQuint, E::Ease::EaseInOutExpo,  E::Ease::EaseInOutCirc,
                                        E::Ease::EaseInOutBack,  E::Ease::EaseInOutBounce};
    // Their formulas are given as they are; they are checked at worked points instead.
    const std::set<E::Ease> asAuthored = {E::Ease::Spring, E::Ease::EaseInOutElastic};
    // Half the width of the measured interval. A much smaller step would lose the difference in
    // float rounding, a larger one would blur the curvature.
    const float h = 1e-3f;
    for (int i = 0; i <= 31; ++i) {
        const auto ease = static_cast<E::Ease>(i);
        if (asAuthored.count(ease)) continue;
        const E::Function f = E::GetEasingFunction(ease);
        const E::Function d = E::GetEasingFunctionDerivative(ease);
        // The samples keep clear of 0.5, where the in-out curves change halves and the interval
        // would reach across the join.
        for (const float t : {0.2f, 0.4f, 0.6f, 0.8f}) {
            float slope = (f(1.f, 3.f, t + h) - f(1.f, 3.f, t - h)) / (2.f * h);
            // With w = 2 * progress, the slope per progress is twice the slope per w, so the
            // measured slope is halved to match the companion.
            if (halfRate.count(ease)) slope *= 0.5f;
            // Two percent of the slope, but at least 0.02, so that nearly flat places are not held
            // to an impossibly small error.
            EXPECT_NEAR(d(1.f, 3.f, t), slope, 0.02f * std::max(1.f, std::abs(slope))) << "ease " << i << " at " << t;
        }
    }
    EXPECT_FLOAT_EQ(E::LinearD(2, 7, 0.3f), 5.f);
    // 2.2 * (1 + 0.2 * pi) is about 3.58.
    EXPECT_NEAR(E::SpringD(0, 1, 0), 2.2f * (1.f + 0.2f * 3.14159265f), 1e-5f);
    EXPECT_NEAR(E::SpringD(0, 1, -1), E::SpringD(0, 1, 0), 1e-6f);  // progress clamped
}

TEST(MathHelperTest, SignsAndRandomVectors) {
    RuntimeFixture runtime;
    // Zero counts as positive, so multiplying by the sign never wipes out a value.
    EXPECT_EQ(MathHelper::GetSign(0), 1);
    EXPECT_EQ(MathHelper::GetSign(-3), -1);
    EXPECT_EQ(MathHelper::GetSign(0.f), 1.f);
    EXPECT_EQ(MathHelper::GetSign(-0.5f), -1.f);
    engine::Random::Global().Seed(7);
    bool sawNegative = false, sawPositive = false;
    // 200 vectors give 600 components, which makes a missing sign practically impossible if both
    // are equally likely.
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 v = MathHelper::RandomVector();
        for (int k = 0; k < 3; ++k) {
            EXPECT_LE(std::abs(v[k]), 1.f);
            sawNegative |= v[k] < 0.f;
            sawPositive |= v[k] > 0.f;
        }
        const int s = MathHelper::RandomSignI();
        EXPECT_TRUE(s == 1 || s == -1);
    }
    EXPECT_TRUE(sawNegative && sawPositive);
    // Six draws in the order sign x, size x, sign y, size y, sign z, size z.
    engine::Random::Global().Seed(11);
    const glm::vec3 v = MathHelper::RandomVector();
    // A separate generator with the same seed repeats the draws: a value of at least 0.5 means
    // plus, and the next value is the size. One draw more, or another order, would shift every
    // component after it.
    engine::Random replay(0);
    replay.Seed(11);
    for (int k = 0; k < 3; ++k) {
        const float sign = replay.Value() >= 0.5f ? 1.f : -1.f;
        EXPECT_FLOAT_EQ(v[k], sign * replay.Value());
    }
}
