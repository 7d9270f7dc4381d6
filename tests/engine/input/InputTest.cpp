/*
 * Tests the static input state frame by frame, and the screen values beside it. Tests feed in
 * pointer, key and text events, read the result, then call BeginFrame to go on to the next frame.
 * That call ends press and release edges and typed text but leaves held buttons and keys held, so
 * its place between events decides what a test sees.
 */
#include <gtest/gtest.h>

#include "../../support/RuntimeFixture.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace {

using engine::Input;
using engine::Key;

class InputTest : public ::testing::Test, public RuntimeFixture {
protected:
    void SetUp() override { Input::BeginFrame(); }

    // The three pointer states are compared together, so an edge that is wrongly set fails a test
    // just as a missing one does.
    struct Pointer {
        bool down, held, up;
        bool operator==(const Pointer&) const = default;
    };
    static Pointer Read() {
        return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
    }
};

TEST_F(InputTest, PointerEdgesLastOneFrame) {
    Input::SetPointer(true, {10.f, 20.f});
    EXPECT_EQ(Read(), (Pointer{true, true, false}));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(10.f, 20.f));
    Input::BeginFrame();
    EXPECT_EQ(Read(), (Pointer{false, true, false})) << "held, no new press";
    Input::SetPointer(true, {12.f, 22.f});
    EXPECT_EQ(Read(), (Pointer{false, true, false})) << "a repeated held report is not a press";
    Input::SetPointer(false, {12.f, 22.f});
    EXPECT_EQ(Read(), (Pointer{false, false, true}));
    Input::BeginFrame();
    EXPECT_EQ(Read(), (Pointer{false, false, false}));
}

// The button is already up when read, so held is false, yet both edges must stay visible or a
// quick tap would be lost.
TEST_F(InputTest, TapWithinOneFrameShowsBothEdges) {
    Input::SetPointer(true, {5.f, 5.f});
    Input::SetPointer(false, {5.f, 5.f});
    EXPECT_EQ(Read(), (Pointer{true, false, true}));
    Input::BeginFrame();
    EXPECT_EQ(Read(), (Pointer{false, false, false}));
}

TEST_F(InputTest, OnlyThePrimaryButtonExists) {
    Input::SetPointer(true, {0.f, 0.f});
    for (int button : {-1, 1, 2}) {
        EXPECT_FALSE(Input::GetMouseButtonDown(button));
        EXPECT_FALSE(Input::GetMouseButton(button));
    }
}

TEST_F(InputTest, KeyEdgesAndText) {
    Input::SetKey(Key::Space, true);
    Input::AddText("ab");
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    EXPECT_EQ(Input::inputString(), "ab");
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    EXPECT_EQ(Input::inputString(), "") << "text is per frame";
    Input::SetKey(Key::Space, false);
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Count)) << "out of range reads as not held";
}

// Each axis comes from two opposing directions, with right and up positive. W with Left therefore
// gives (-1, 1).
TEST_F(InputTest, ArrowsAndWasdMakeTheKeyboardAxis) {
    struct Case {
        std::vector<Key> held;
        glm::vec2 axis;
    };
    const std::vector<Case> cases = {
        {{}, {0.f, 0.f}},
        {{Key::Right}, {1.f, 0.f}},
        {{Key::A}, {-1.f, 0.f}},
        {{Key::W, Key::Left}, {-1.f, 1.f}},
        {{Key::Down}, {0.f, -1.f}},
        {{Key::Left, Key::Right}, {0.f, 0.f}},  // opposite keys cancel
        {{Key::D, Key::Right}, {1.f, 0.f}},     // both bindings of one direction count once
    };
    for (const Case& c : cases) {
        // Without this, keys held in one case would still count in the next.
        Input::Reset();
        for (Key k : c.held) Input::SetKey(k, true);
        EXPECT_EQ(Input::KeyboardAxis(), c.axis) << c.held.size() << " keys";
    }
}

// Unlike a real release, a reset sets no up edge, so code waiting for a click does not see one.
TEST_F(InputTest, ResetReleasesWithoutEdgesAndKeepsThePosition) {
    Input::SetPointer(true, {7.f, 8.f});
    Input::SetKey(Key::W, true);
    Input::Reset();
    EXPECT_EQ(Read(), (Pointer{false, false, false}));
    EXPECT_FALSE(Input::GetKey(Key::W));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(7.f, 8.f));
}

// Each value is corrected on its own: width -5 becomes 0, density 0 becomes the default and ratio
// -1 becomes 1, while the valid height of 100 is kept.
TEST(ScreenTest, RejectsNonsenseSizesAndDensities) {
    RuntimeFixture fresh;
    engine::Screen::Set(-5, 100, 0.f, -1.f);
    EXPECT_EQ(engine::Screen::width(), 0);
    EXPECT_EQ(engine::Screen::height(), 100);
    EXPECT_EQ(engine::Screen::dpi(), engine::Screen::kDefaultDpi);
    EXPECT_EQ(engine::Screen::pixelRatio(), 1.f);
    engine::Screen::Set(540, 960);
}

}  // namespace
