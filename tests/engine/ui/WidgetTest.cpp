/*
 * Drives a toggle, a slider and an input field with injected pointer, text and key input, and
 * checks both their state and the events they send. Listeners append to a vector, so one
 * comparison at the end proves the order of the events and that no extra ones were sent. Pointer()
 * and Tap() run the frames themselves; other input needs a Frames() call before its effect can be
 * read.
 */
#include "UiTestUtil.h"

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

TEST(UiToggle, ClickFlipsAndReportsOnlyChanges) {
    UiFixture ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    engine::RectTransform& rt = ui.MakeRect("Sound", canvas.object(), {0, 0}, {0, 0}, {0, 0}, {100, 100});
    rt.object().AddComponent<engine::Image>();
    auto& check = ui.MakeRect("Check", rt.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50})
                      .object()
                      .AddComponent<engine::Image>();
    // The check mark covers 25..75, right where the taps land. It must let them through, or it
    // would take the press meant for the toggle.
    check.raycastTarget = false;
    auto& toggle = rt.object().AddComponent<engine::Toggle>();
    toggle.graphic.Reset(&check);
    std::vector<bool> seen;
    toggle.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });

    ui.Tap({50, 50});
    EXPECT_TRUE(toggle.isOn);
    EXPECT_TRUE(check.enabled());
    ui.Tap({50, 50});
    EXPECT_FALSE(toggle.isOn);
    EXPECT_FALSE(check.enabled());
    toggle.SetIsOn(false);  // no change, no event
    toggle.SetIsOnWithoutNotify(true);
    // The value changed three times, but the last change was made without notifying, so two events
    // are recorded.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(check.enabled());
}

// A slider from 10 to 20 that spans x 100..500 on screen, recording each value it reports.
struct SliderFixture : UiFixture {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::RectTransform& rt = MakeRect("Volume", canvas.object(), {0, 0}, {0, 0}, {100, 100}, {400, 40});
    engine::RectTransform& fill = MakeRect("Fill", rt.object(), {0, 0}, {0, 0}, {0, 0}, {0, 0});
    engine::Slider* slider = nullptr;
    std::vector<float> seen;
    SliderFixture() {
        rt.object().AddComponent<engine::Image>();
        // Full height and no width: the slider shows its value by moving anchorMax.x between 0 and
        // 1.
        fill.anchorMax = {0, 1};
        slider = &rt.object().AddComponent<engine::Slider>();
        slider->minValue = 10;
        slider->maxValue = 20;
        slider->fillRect.Reset(&fill);
        slider->onValueChanged.AddListener([this](float v) { seen.push_back(v); });
    }
};

TEST(UiSlider, PressAndDragSetTheValueAlongItsWidth) {
    SliderFixture ui;
    // (200 - 100) / 400 = 0.25, and 10 + 0.25 * 10 = 12.5.
    ui.Pointer(true, {200, 120});  // a quarter of the way
    EXPECT_FLOAT_EQ(ui.slider->value, 12.5f);
    EXPECT_FLOAT_EQ(ui.fill.anchorMax.x, 0.25f);
    ui.Pointer(true, {900, 300});  // dragged past the end (and off the slider): clamped
    EXPECT_FLOAT_EQ(ui.slider->value, 20.f);
    // Left of the slider's start at x = 100, so the value stops at the minimum.
    ui.Pointer(true, {0, 120});
    EXPECT_FLOAT_EQ(ui.slider->value, 10.f);
    ui.Pointer(false, {0, 120});
    // Three entries for four pointer frames: the release leaves the value alone and reports
    // nothing.
    EXPECT_EQ(ui.seen, (std::vector<float>{12.5f, 20.f, 10.f}));
}

TEST(UiSlider, SetValueClampsRoundsAndReportsChanges) {
    SliderFixture ui;
    struct Case {
        bool whole;
        float in, out;
    };
    // NaN has to end up at the minimum; an ordinary comparison with the limits is false for NaN
    // and could let it through. As the last row it also leaves the value at 10, which the check
    // after the loop relies on.
    const Case cases[] = {{false, 15.5f, 15.5f}, {false, 99.f, 20.f}, {false, -5.f, 10.f},
                          {true, 12.4f, 12.f},   {true, 12.6f, 13.f}, {false, NAN, 10.f}};
    for (const Case& c : cases) {
        // Set before SetValue, which does the rounding: 12.4 becomes 12 and 12.6 becomes 13.
        ui.slider->wholeNumbers = c.whole;
        ui.slider->SetValue(c.in);
        EXPECT_FLOAT_EQ(ui.slider->value, c.out) << c.in;
    }
    ui.seen.clear();
    ui.slider->SetValue(10.f);  // unchanged
    EXPECT_TRUE(ui.seen.empty());
}

TEST(UiInputField, TapFocusesTypingFiltersAndEnterEnds) {
    UiFixture ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    engine::RectTransform& rt = ui.MakeRect("Money", canvas.object(), {0, 0}, {0, 0}, {0, 0}, {300, 80});
    rt.object().AddComponent<engine::Image>();
    auto& label = rt.object().AddComponent<engine::Text>();
    auto& field = rt.object().AddComponent<engine::InputField>();
    field.textComponent.Reset(&label);
    field.contentType = engine::InputContentType::IntegerNumber;
    field.characterLimit = 4;
    std::vector<std::string> ended;
    field.onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });

    engine::Input::AddText("12");
    ui.Frames(1);
    EXPECT_EQ(field.text, "");  // not focused yet
    ui.Tap({150, 40});
    EXPECT_TRUE(field.isFocused());
    // Sent through moreInput so that the text arrives after the frame's BeginFrame, as a
    // platform's would.
    ui.moreInput = [] { engine::Input::AddText("1a2-345"); };
    ui.Frames(1);
    EXPECT_EQ(field.text, "1234");  // letters, a late minus and the fifth digit refused
    EXPECT_EQ(label.text, "1234");
    // Replaces the typing callback, which would otherwise send its text again each frame. It keeps
    // reporting Backspace as held during the tap below, yet just one digit is removed.
    ui.moreInput = [] { engine::Input::SetKey(engine::Key::Backspace, true); };
    ui.Frames(1);
    EXPECT_EQ(field.text, "123");
    ui.Tap({800, 800});  // a press elsewhere ends the edit
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"123"}));
}

}  // namespace
