/*
 * Pins down BFN, a number held as a coefficient times a power of ten: its normal form, arithmetic,
 * comparison, text and the values that cannot be normalised. One value can be stored as many
 * pairs, so the arithmetic tests check the stored pair, while the equality tests check that
 * different pairs of one value still match. The last test runs a component that logs a line built
 * from BFN fields in its first frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "tests/engine/scene/SceneTestUtil.h"
#include "util/BFN.h"
#include "util/BFN_ExampleComponent.h"

namespace {
// Compares the stored pair and not the value, so 1000e0 and 1e3 count as different here. The
// coefficient's tolerance grows with its size but never drops below 1e-12; the exponent must match
// exactly.
void ExpectForm(const BFN& value, double coefficient, int64_t exponent) {
    EXPECT_NEAR(value.coefficient, coefficient, 1e-12 * std::max(1.0, std::abs(coefficient)));
    EXPECT_EQ(value.exponent, exponent);
}
}  // namespace

TEST(BFNTest, NormalFormKeepsTheValueWithAnExponentInStepsOfThree) {
    struct Case {
        double coefficient;
        int64_t exponent;
        double normalCoefficient;
        int64_t normalExponent;
    };
    // The exponent moves to a multiple of three and the coefficient makes up for it: 6e7 becomes
    // 60e6, and 0.01e5 becomes 1e3. A coefficient of 0.5 is left below one instead of becoming
    // 500e-3, and zero drops its exponent.
    const Case cases[] = {
        {1234.5, 0, 1.2345, 3},      {1, 3, 1, 3},     {1000, 0, 1, 3}, {0.5, 0, 0.5, 0},
        {0.0005, 0, 0.5, -3},        {0, 42, 0, 0},    {60, 6, 60, 6},  {6, 7, 60, 6},
        {12345678, 0, 12.345678, 6}, {999, 0, 999, 0}, {0.01, 5, 1, 3}, {-1234.5, 0, -1.2345, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coefficient << "e" << c.exponent);
        const BFN n = BFN(c.coefficient, c.exponent).compressed();
        ExpectForm(n, c.normalCoefficient, c.normalExponent);
        // compressed() returns a normalised copy while Compress() changes the object itself; both
        // must arrive at the same exponent.
        BFN inPlace(c.coefficient, c.exponent);
        inPlace.Compress();
        EXPECT_EQ(inPlace.exponent, n.exponent);
    }
}

TEST(BFNTest, Arithmetic) {
    ExpectForm(BFN(1, 0) + BFN(1, 3), 1.001, 3);
    ExpectForm(BFN(1, 3) - BFN(1, 0), 999, 0);
    // Coefficients multiply and exponents add, giving 6e7, and the result is then normalised to
    // 60e6. Sums and quotients come back normalised as well.
    ExpectForm(BFN(2, 3) * BFN(3, 4), 60, 6);
    ExpectForm(BFN(6, 7) / BFN(2, 4), 3, 3);
    ExpectForm(BFN(1, 3) + 500.0, 1.5, 3);
    ExpectForm(BFN(1, 6) * 2.0, 2, 6);
    // 400 is no multiple of three, so 1e400 is stored as 10e399.
    ExpectForm(BFN(1, 400) + BFN(1, 0), 10, 399);  // the small one vanishes, no overflow
    EXPECT_DOUBLE_EQ(static_cast<double>(BFN(1.5, 3)), 1500.0);
    // A double ends near 1.8e308, so the conversion gives infinity although BFN itself holds the
    // value.
    EXPECT_TRUE(std::isinf(static_cast<double>(BFN(1, 400))));
    const BFN fromDouble(1234.5);
    EXPECT_EQ(fromDouble.exponent, 0);  // not normalised
    EXPECT_EQ(fromDouble.coefficient, 1234.5);
}

TEST(BFNTest, EqualityHasAToleranceComparisonHasNone) {
    EXPECT_TRUE(BFN(1, 3) == BFN(1000, 0));
    EXPECT_FALSE(BFN(1, 3) != BFN(1000, 0));
    EXPECT_TRUE(BFN(1, 3) == BFN::Thousand());
    // The gap of 1e-15 is inside the tolerance of == but visible to < and >, so a == b and a < b
    // hold together. Code that uses both must not take them as exclusive.
    const BFN a(1.0, 0), b(1.0 + 1e-15, 0);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(b > a);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(BFN::Million() > BFN(999, 3));
    EXPECT_TRUE(BFN(5, 0) < BFN::Thousand());
    EXPECT_FALSE(BFN::Billion() < BFN::Million());
    EXPECT_FALSE(BFN(1, 0).Equals(nullptr));
    const BFN other(1000, 0);
    EXPECT_TRUE(BFN::Thousand().Equals(&other));
    // These two lines bracket the tolerance: it lies between 1e-15 and 1e-13 for values near one.
    EXPECT_TRUE(BFN::Approx(1.0, 1.0 + 1e-15));
    EXPECT_FALSE(BFN::Approx(1.0, 1.0 + 1e-13));
    // Equal values need equal hashes even when stored as different pairs, so the hash cannot be
    // taken from the raw fields.
    EXPECT_EQ(BFN(1, 3).GetHashCode(), BFN(1000, 0).GetHashCode());
    EXPECT_NE(BFN(1, 3).GetHashCode(), BFN(1, 6).GetHashCode());
}

TEST(BFNTest, CommonExponent) {
    BFN a(5, 2), b(3, 4);
    // The smaller exponent is raised to the larger one, 5e2 becoming 0.05e4. Neither number ends
    // up in normal form, as 4 is no multiple of three.
    BFN::ToCommonExponent(a, b);
    ExpectForm(a, 0.05, 4);
    ExpectForm(b, 3, 4);
}

TEST(BFNTest, Text) {
    EXPECT_EQ(BFN(1234.5, 0).compressed().ToString(), "1.2345 Thousands");
    EXPECT_EQ(BFN(3.5, 15).ToString(), "3.5 Quadrillions");
    // An exponent without a name, such as 0 or 66, leaves the coefficient followed by the
    // separating space.
    EXPECT_EQ(BFN(3.5, 0).ToString(), "3.5 ");
    EXPECT_EQ(BFN(1.0, 18).ToString(), "1 Quintillion");
    EXPECT_EQ(BFN(1, 66).ToString(), "1 ");
    EXPECT_EQ(BFN(2, -9).ToString(), "2 Billionth");
    EXPECT_EQ(BFN(1e20, 0).ToString(), "1E+20 ");
    EXPECT_EQ(BFN(0.00001, 0).ToString(), "1E-05 ");
    EXPECT_EQ(BFN(123456, 0).ToString(), "123456 ");
    EXPECT_EQ(BFN(3.5, 15).ToStringPrecise(), "3.5e15");
    // The precise text spells out 17 significant digits, which shows the binary rounding of 0.1;
    // 3.5 is exact and stays short.
    EXPECT_EQ(BFN(0.1, -3).ToStringPrecise(), "0.10000000000000001e-3");
    std::string name;
    // On failure the name is still filled with a fallback, so the return value is what tells a
    // real name from E66.
    EXPECT_FALSE(BFN(1, 66).GetExponentName(name));
    EXPECT_EQ(name, "E66");
    EXPECT_TRUE(BFN(1, 63).GetExponentName(name));
    EXPECT_EQ(name, "Vigintillions");
    EXPECT_EQ(BFN(1, 0).GetExponentName(), std::nullopt);
    EXPECT_EQ(BFN::_exponent_names().size(), 24u);
}

TEST(BFNTest, ValuesWithoutANormalFormAreLeftAsTheyAre) {
    // Infinity and NaN stay what they are however often they are scaled, so no exponent would
    // bring them into range; they must come back with the exponent unchanged.
    BFN infinite = BFN(1, 0) / BFN(0, 0);
    EXPECT_TRUE(std::isinf(infinite.coefficient));
    EXPECT_EQ(infinite.exponent, 0);
    BFN undefined(std::numeric_limits<double>::quiet_NaN(), 3);
    undefined.Compress();
    EXPECT_EQ(undefined.exponent, 3);
}

TEST(BFNTest, ExampleComponentLogsItsAuthoredLine) {
    SceneFixture fixture;
    engine::LogCapture log;
    fixture.scene.CreateObject("Example").AddComponent<BFN_ExampleComponent>();
    fixture.Frames(1);
    EXPECT_TRUE(log.Contains("101.2423085208  Add 123.124251412431  = 0 "));
    log.Clear();
    auto& second = fixture.scene.CreateObject("Second").AddComponent<BFN_ExampleComponent>();
    // Set after AddComponent but before the next frame, which is early enough because the line is
    // logged from Start.
    second._operator = BFN_ExampleComponent::OP::Multiply;
    second._result = BFN(2, 6);
    fixture.Frames(1);
    EXPECT_TRUE(log.Contains("101.2423085208  Multiply 123.124251412431  = 2 Millions"));
    EXPECT_EQ(log.lines().size(), 1u);  // Start runs once per component
}
