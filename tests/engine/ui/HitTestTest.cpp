/*
 * Checks which graphic lies under a point and how presses reach buttons and press triggers. The
 * hit tests stack full-screen images and take them out of play from the top down, naming the one
 * found each time. The button tests send presses by name or by position and count the clicks that
 * arrive. State carries over within a test, so the order of its steps matters.
 */
#include "UiTestUtil.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDownTrigger.h"

namespace {

using engine::Image;

// Full-screen images in two canvases and inside one canvas, to test which one a press hits.
struct HitFixture : UiFixture {
    // The zero size is a placeholder: Stretch makes the rectangle fill its parent, so these images
    // all lie over the same point.
    Image& FullScreen(const std::string& name, engine::SceneObject& parent) {
        engine::RectTransform& rt = MakeRect(name, parent, {0, 0}, {0, 0}, {0, 0}, {0, 0});
        rt.Stretch();
        return rt.object().AddComponent<Image>();
    }
    std::string HitName(glm::vec2 p = {540, 960}) {
        // Layout runs first because these objects were just created or changed, and the raycast
        // needs their current rectangles.
        engine::UiSystem::UpdateLayout();
        engine::Graphic* g = engine::UiSystem::Raycast(p);
        return g ? g->object().name() : "none";
    }
};

TEST(UiHitTest, HigherSortingOrderAndLaterSiblingsAreOnTop) {
    HitFixture ui;
    // The canvas made first has the higher order, so this fails if creation order decided the hit.
    engine::Canvas& top = ui.MakeCanvas("Top", 5);  // registered first, sorts above
    engine::Canvas& bottom = ui.MakeCanvas("Bottom", 0);
    ui.FullScreen("BottomImage", bottom.object());
    Image& topImage = ui.FullScreen("TopImage", top.object());
    EXPECT_EQ(ui.HitName(), "TopImage");

    Image& child = ui.FullScreen("Child", topImage.object());
    // A later sibling lies above the earlier image and also above that image's child. From here
    // on, each step removes the current winner by another means: an inactive object, a graphic
    // that is no raycast target, and a disabled canvas.
    Image& sibling = ui.FullScreen("Sibling", top.object());
    EXPECT_EQ(ui.HitName(), "Sibling");
    sibling.object().SetActive(false);
    EXPECT_EQ(ui.HitName(), "Child");  // children draw over their parent
    child.raycastTarget = false;
    EXPECT_EQ(ui.HitName(), "TopImage");
    top.SetEnabled(false);
    EXPECT_EQ(ui.HitName(), "BottomImage");
}

TEST(UiHitTest, CanvasGroupsThatDoNotBlockLetPressesThrough) {
    HitFixture ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    ui.FullScreen("Back", canvas.object());
    Image& panel = ui.FullScreen("Panel", canvas.object());
    ui.FullScreen("Inner", panel.object());
    auto& group = panel.object().AddComponent<engine::CanvasGroup>();
    EXPECT_EQ(ui.HitName(), "Inner");
    // The group sits on the panel but covers its child too, so the press passes both and lands on
    // the image behind.
    group.blocksRaycasts = false;
    EXPECT_EQ(ui.HitName(), "Back");
    group.SetEnabled(false);  // a disabled group has no effect
    EXPECT_EQ(ui.HitName(), "Inner");
}

TEST(UiHitTest, OnlyTheRectangleUnderThePointerIsHit) {
    HitFixture ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    engine::RectTransform& r = ui.MakeRect("Small", canvas.object(), {0, 0}, {0, 0}, {100, 100}, {50, 50});
    r.object().AddComponent<Image>();
    // The rectangle spans 100..150 on both axes, so x = 125 is inside and x = 160 is outside.
    EXPECT_EQ(ui.HitName({125, 125}), "Small");
    EXPECT_EQ(ui.HitName({160, 125}), "none");
}

// Button wiring: a click is a press and a release over the same button.
struct ButtonFixture : UiFixture {
    // Declaration order matters here: the rectangle needs the canvas, and the image and button
    // need the rectangle's object.
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::RectTransform& rt = MakeRect("PlayButton", canvas.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 120});
    Image& image = rt.object().AddComponent<Image>();
    engine::Button& button = rt.object().AddComponent<engine::Button>();
    int clicks = 0;
    ButtonFixture() {
        // The listener keeps a pointer to this fixture, so the button must not be clicked after
        // the fixture is gone.
        button.onClick.AddListener([this] { ++clicks; });
    }
};

TEST(UiButton, ClicksWhenPressedByName) {
    ButtonFixture ui;
    ASSERT_TRUE(engine::UiSystem::PressByName("PlayButton"));
    // A press by name takes two frames: the button goes down in the first and is released in the
    // second, which is when the click counts.
    ui.Frames(1);
    EXPECT_TRUE(ui.button.pressed());
    EXPECT_EQ(ui.image.tint(), ui.button.pressedColor);  // the pressed look
    EXPECT_EQ(ui.clicks, 0);
    ui.Frames(1);
    EXPECT_EQ(ui.clicks, 1);
    EXPECT_FALSE(ui.button.pressed());
    EXPECT_FALSE(engine::UiSystem::PressByName("NoSuchButton"));
    ui.rt.object().SetActive(false);
    EXPECT_FALSE(engine::UiSystem::PressByName("PlayButton"));  // hidden widgets cannot be tapped
}

TEST(UiButton, NoClickWhenReleasedElsewhereOrNotInteractable) {
    ButtonFixture ui;
    const glm::vec2 centre = engine::UiSystem::ScreenCenterOf(ui.rt.object());
    ui.Pointer(true, centre);
    // The pointer is dragged off while held, so the release happens away from the button and makes
    // no click.
    ui.Pointer(true, {10, 10});
    ui.Pointer(false, {10, 10});
    EXPECT_EQ(ui.clicks, 0);

    ui.button.interactable = false;
    ui.Tap(centre);
    EXPECT_EQ(ui.clicks, 0);
    EXPECT_EQ(ui.image.tint(), ui.button.disabledColor);

    ui.button.interactable = true;
    // The group is on the canvas above the button, so it can block the button although the button
    // itself is interactable.
    auto& group = ui.canvas.object().AddComponent<engine::CanvasGroup>();
    group.interactable = false;
    ui.Tap(centre);
    EXPECT_EQ(ui.clicks, 0);
    group.interactable = true;
    // This tap succeeds at the same point, which shows that the earlier zeros came from the
    // switches and not from a missed position.
    ui.Tap(centre);
    EXPECT_EQ(ui.clicks, 1);
}

TEST(UiButton, PressesOnAChildGraphicReachTheButton) {
    ButtonFixture ui;
    engine::RectTransform& label = ui.MakeRect("Label", ui.rt.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40});
    // The label has its own image and lies over the button, so it takes the hit; the press must
    // pass up to the button on its parent.
    label.object().AddComponent<Image>();
    ui.Tap(engine::UiSystem::ScreenCenterOf(label.object()));
    EXPECT_EQ(ui.clicks, 1);
}

TEST(UiPointerDownTrigger, FiresBesideAButtonOnTheSameObject) {
    ButtonFixture ui;
    auto& trigger = ui.rt.object().AddComponent<engine::PointerDownTrigger>();
    int downs = 0;
    // The trigger and the button both listen on one object, and neither may use up the press
    // before the other gets it.
    trigger.onPointerDown.AddListener([&] { ++downs; });
    ui.Tap(engine::UiSystem::ScreenCenterOf(ui.rt.object()));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ui.clicks, 1);
}

TEST(UiPointerDownTrigger, FiresOnPressNotRelease) {
    ButtonFixture ui;
    auto& trigger = ui.MakeRect("Trigger", ui.canvas.object(), {0, 0}, {0, 0}, {0, 0}, {100, 100})
                        .object()
                        .AddComponent<engine::PointerDownTrigger>();
    // The raycast finds graphics, so the trigger's object is given an image to be hit.
    trigger.object().AddComponent<Image>();
    int downs = 0;
    trigger.onPointerDown.AddListener([&] { ++downs; });
    ui.Pointer(true, {50, 50});
    EXPECT_EQ(downs, 1);
    // Moving while held and letting go inside the same 100x100 square must not fire the trigger
    // again.
    ui.Pointer(true, {60, 60});
    ui.Pointer(false, {60, 60});
    EXPECT_EQ(downs, 1);
}

}  // namespace
