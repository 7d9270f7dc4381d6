/*
 * Writes a screen as JSON to a temporary folder, loads it as a Template and uses the instantiated
 * objects like a game screen. It checks that fields, enum names and object paths in the text reach
 * the components, that the layout matches the authored anchors, and that a button bound by method
 * name calls its target. The asset root is shared state: it is moved to the temporary folder
 * before loading and put back at the end.
 */
#include "UiTestUtil.h"

#include <fstream>

#include "../../support/TempDir.h"
#include "engine/assets/Reflect.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/internal/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"

namespace {

// Stands in for a game's own screen script. It sits on the template's root, and the button's
// onClick entry names its Count method.
class ClickCounter : public engine::Component {
public:
    int clicks = 0;
    void Count() { ++clicks; }
};
// Registers the type so that "type": "ClickCounter" in the JSON can create it. The body is empty
// because clicks is not meant to be read from the template.
ENGINE_COMPONENT(ClickCounter, engine::Component) {}
// Without this the string "Count" in the JSON could not be matched to the member function.
ENGINE_METHOD(ClickCounter, Count);

// A screen authored the way the game's screens are: a Canvas root with rectangles below it.
constexpr const char* kScreen = R"({"type": "Template", "root": {
  "name": "WinScreen",
  "components": [{"type": "Canvas", "sortingOrder": 2, "matchWidthOrHeight": 0}, {"type": "RectTransform"},
                 {"type": "ClickCounter"}],
  "children": [
    {"name": "Title", "components": [
      {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
       "anchoredPosition": [0, -100], "sizeDelta": [-80, 160]},
      {"type": "Text", "text": "LEVEL 3", "fontSize": 96, "bold": true, "alignment": "UpperCenter",
       "color": "#FFD700"}]},
    {"name": "NextButton", "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
       "anchoredPosition": [0, 200], "sizeDelta": [600, 180]},
      {"type": "Image", "shape": "RoundedRect", "cornerRadius": 40, "color": [0.2, 0.8, 0.3, 1]},
      {"type": "Button", "onClick": [{"target": "", "method": "Count"}]}]},
    {"name": "Stick", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0.5], "sizeDelta": [0, 0]},
      {"type": "Joystick", "background": "Stick/Ring", "handleRect": "Stick/Ring/Knob", "deadZone": 0.2}],
     "children": [{"name": "Ring", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]},
                                                   {"type": "Image", "shape": "Ring"}],
                   "children": [{"name": "Knob", "components": [{"type": "RectTransform", "sizeDelta": [120, 120]},
                                                                 {"type": "Image", "shape": "Circle"}]}]}]}
  ]}})";

TEST(UiTemplate, AuthoredScreenLaysOutAndClicks) {
    engine::Font::Shared();  // baked from the real asset folder before the root moves
    const TempDir dir{"horde-ui-template-test"};
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the template is read.
    std::ofstream(dir / "win.json") << kScreen;
    engine::Assets::SetRoot(dir);
    engine::Assets::Clear();

    UiFixture ui({540, 960});
    auto* tmpl = engine::Assets::Get<engine::Template>("win.json");
    ASSERT_NE(tmpl, nullptr);
    engine::SceneObject* root = engine::Instantiate(*tmpl);
    ASSERT_NE(root, nullptr);

    // Its rectangle is 1080 - 80 = 1000 units wide and 160 high, with its top 100 below the
    // screen's 1920. Halved, that gives x 20..520 and y 830..910.
    auto* title = root->Find("Title")->GetComponent<engine::Text>();
    EXPECT_EQ(title->alignment, engine::TextAnchor::UpperCenter);
    EXPECT_TRUE(title->bold);
    // Width-matched at half the reference width: a scale of 0.5.
    ExpectRectNear(root->Find("Title")->GetComponent<engine::RectTransform>()->screenRect(), {20, 830, 520, 910});
    EXPECT_EQ(root->Find("NextButton")->GetComponent<engine::Image>()->shape, engine::ImageShape::RoundedRect);
    auto* stick = root->Find("Stick")->GetComponent<engine::Joystick>();
    EXPECT_FLOAT_EQ(stick->deadZone, 0.2f);
    // The JSON does not set Ring inactive; the joystick hides it, which shows that the
    // "Stick/Ring" path was resolved to the object.
    EXPECT_FALSE(root->Find("Stick/Ring")->activeSelf());

    ASSERT_TRUE(engine::UiSystem::PressByName("NextButton"));
    // The click goes through the normal frame loop, so the count is read after frames have run.
    ui.Frames(2);
    EXPECT_EQ(root->GetComponent<ClickCounter>()->clicks, 1);

    // The stick's area reaches up to y = 480 and also lies under NextButton, which covers y
    // 100..190; a press at 300 misses the button.
    ui.Pointer(true, {270, 300});  // the lower half is the stick's
    EXPECT_TRUE(stick->IsHeld());
    EXPECT_FALSE(engine::UiSystem::BuildDrawList().indices.empty());
    engine::Assets::SetRoot(HORDE_ASSETS_DIR);
}

}  // namespace
