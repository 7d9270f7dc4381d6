/*
 * Builds small scenes of canvases and rectangles and checks, in screen pixels with y pointing up,
 * where they end up. A rectangle's place can be read in two ways: screenRect() answers right after
 * a change, while layoutMatrix() with layoutRect() hold what the last layout pass computed. World
 * canvases add a camera, whose projection decides where they land and whether they show at all.
 * Their visible() flag and the lift that stacks overlapping labels come from the layout pass, so
 * UpdateLayout() or BuildDrawList() has to run before either is read.
 */
#include "UiTestUtil.h"

#include "engine/render/Camera.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/internal/LabelStacking.h"

namespace {

using engine::UiRect;

// One row of the table below: a screen, a rectangle in reference units and the pixels it must
// cover. The name also becomes the test's name, so it has to stay unique once its punctuation is
// replaced.
struct LayoutCase {
    const char* name;
    glm::vec2 screen;
    // 0 follows the width, 1 the height. At 2160 x 1920 with 0.5 the logs are 1 and 0, so the
    // factor is 2^0.5 and 100 units become 141.421 pixels.
    float match;
    // Where the anchors differ, size is added to the span between them: 1080 x 1920 with {-40,
    // -60} leaves 1040 x 1860, which a centred pivot places at 20..1060 by 30..1890.
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    // Applied about the pivot: a 100-unit square centred on (540, 960) and scaled by {2, 0.5}
    // covers 440..640 by 935..985.
    glm::vec3 scale;
    UiRect expected;  // screen pixels
};

// Reference 1080x1920; the scale factor is 2^lerp(log2(w/1080), log2(h/1920), match).
// clang-format off
const LayoutCase kLayoutCases[] = {
    {"reference size, bottom-left anchor", {1080, 1920}, 0.5f, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {1, 1, 1},
     {10, 20, 110, 70}},
    {"half size screen halves everything", {540, 960}, 0.5f, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {1, 1, 1},
     {5, 10, 55, 35}},
    {"top-right anchor with top-right pivot", {1080, 1920}, 0.5f, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1, 1, 1},
     {970, 1860, 1070, 1910}},
    {"centre anchor and pivot", {1080, 1920}, 0.5f, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {200, 100},
     {1, 1, 1}, {440, 1010, 640, 1110}},
    {"stretched with insets", {1080, 1920}, 0.5f, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {1, 1, 1},
     {20, 30, 1060, 1890}},
    {"stretched across the bottom band", {1080, 1920}, 0.5f, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 200}, {1, 1, 1},
     {0, 0, 1080, 200}},
    {"square screen matching width", {1080, 1080}, 0.f, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {1, 1, 1},
     {0, 0, 100, 100}},
    {"square screen matching height", {1080, 1080}, 1.f, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {1, 1, 1},
     {0, 0, 56.25f, 56.25f}},
    {"wide screen blends in log space", {2160, 1920}, 0.5f, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {1, 1, 1},
     {0, 0, 141.421f, 141.421f}},
    {"local scale grows around the pivot", {1080, 1920}, 0.5f, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100},
     {2, 0.5f, 1}, {440, 935, 640, 985}},
    {"local scale around a corner pivot", {1080, 1920}, 0.5f, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {3, 3, 1},
     {0, 0, 300, 300}},
};
// clang-format on

class LayoutCases : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutCases, PlacesTheRectangleOnScreen) {
    const LayoutCase& c = GetParam();
    UiFixture ui(c.screen);
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    canvas.matchWidthOrHeight = c.match;
    engine::RectTransform& rt = ui.MakeRect("Box", canvas.object(), c.anchorMin, c.pivot, c.position, c.size);
    // MakeRect puts both anchors at one point, so a stretched case needs its second anchor set
    // afterwards.
    rt.anchorMax = c.anchorMax;
    rt.object().SetLocalScale(c.scale);
    ExpectRectNear(rt.screenRect(), c.expected);
    engine::UiSystem::UpdateLayout();  // the layout pass agrees with the on-demand answer
    const UiRect r = rt.layoutRect();
    // Mapping two opposite corners is enough because no case rotates; a turned rectangle would
    // need all four for its bounds.
    const glm::vec2 lo = engine::Apply(rt.layoutMatrix(), r.min()), hi = engine::Apply(rt.layoutMatrix(), r.max());
    ExpectRectNear(UiRect{lo.x, lo.y, hi.x, hi.y}, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Ui, LayoutCases, ::testing::ValuesIn(kLayoutCases), [](const auto& info) {
    std::string name = info.param.name;
    // Test names may hold only letters, digits and underscores, so spaces, commas and hyphens are
    // replaced. The cast matters because isalnum is undefined for negative char values.
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST(UiLayout, NestsInParentsAndPassesThroughObjectsWithoutRectangles) {
    UiFixture ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    engine::RectTransform& panel = ui.MakeRect("Panel", canvas.object(), {0, 0}, {0, 0}, {100, 200}, {400, 400});
    panel.object().SetLocalScale({0.5f, 0.5f, 1});
    // Has no RectTransform, so the child has to take its anchors from the panel above it while
    // still inheriting the panel's scale: its 100 units become 50 pixels.
    engine::SceneObject& plain = ui.scene.CreateObject("Plain", &panel.object());
    engine::RectTransform& child = ui.MakeRect("Child", plain, {1, 1}, {1, 1}, {0, 0}, {100, 100});
    // The panel spans 100..300 x 200..400 on screen; the child sits in its top-right corner.
    ExpectRectNear(child.screenRect(), {250, 350, 300, 400});
    EXPECT_NEAR(engine::UiSystem::ScreenCenterOf(child.object()).x, 275.f, 0.01f);
    // Local coordinates start at the pivot, and the child's pivot is its top-right corner, which
    // lies at (300, 400).
    EXPECT_NEAR(child.ScreenToLocal({300, 400}).x, 0.f, 0.01f);
}

TEST(UiLayout, RotationTurnsAboutThePivot) {
    UiFixture ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    engine::RectTransform& bar = ui.MakeRect("Bar", canvas.object(), {0, 0}, {0.5f, 0.5f}, {500, 500}, {200, 20});
    bar.object().SetLocalEulerAngles({0, 0, 90});
    // The bounds of the turned bar: its 200 units of length now run along y, 400..600, and its 20
    // of thickness along x, 490..510.
    ExpectRectNear(bar.screenRect(), {490, 400, 510, 600}, 0.05f);
    EXPECT_TRUE(bar.ContainsScreenPoint({500, 590}));
    // This point lies inside the bar as it was before turning, so a hit test that ignored rotation
    // would accept it.
    EXPECT_FALSE(bar.ContainsScreenPoint({590, 500}));
}

// A world canvas of the given size seen by a camera at the origin on a 1080 x 1920 screen.
engine::Canvas& WorldCanvas(UiFixture& ui, const char* name, glm::vec2 size) {
    // Each call adds a camera as well, so a second world canvas in the same scene is created by
    // hand, as the stacking test does.
    ui.scene.CreateObject("Camera").AddComponent<engine::Camera>();
    // The fixture overrides only the UI's screen size; engine::Screen is set to the same size here
    // so that the two agree.
    engine::Screen::Set(1080, 1920);
    auto& canvas = ui.scene.CreateObject(name).AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    // No RectTransform is added here: the canvas component is relied on to have brought one.
    canvas.object().GetComponent<engine::RectTransform>()->sizeDelta = size;
    return canvas;
}

TEST(UiLayout, WorldCanvasFollowsItsProjectedPoint) {
    UiFixture ui;
    engine::Canvas& canvas = WorldCanvas(ui, "HpBar", {100, 20});
    engine::SceneObject& bar = canvas.object();
    auto& rt = *bar.GetComponent<engine::RectTransform>();

    bar.SetPosition({0, 0, 10});  // straight ahead: the screen centre
    ExpectRectNear(rt.screenRect(), {490, 950, 590, 970}, 0.05f);

    canvas.worldScaleMode = engine::WorldScaleMode::ScaleWithDistance;
    // The scale is this distance over the actual one: 10 / 20 turns 100 x 20 into 50 x 10 pixels,
    // still centred on (540, 960).
    canvas.referenceDistance = 10.f;
    bar.SetPosition({0, 0, 20});  // twice as far: half the size
    ExpectRectNear(rt.screenRect(), {515, 955, 565, 965}, 0.05f);

    bar.SetPosition({0, 0, -5});  // behind the camera: not shown
    engine::UiSystem::UpdateLayout();
    EXPECT_FALSE(canvas.visible());
}

TEST(UiLayout, AWorldCanvasShowingNothingIsSkippedUntilAnythingBelowItIsActive) {
    UiFixture ui;
    engine::Canvas& canvas = WorldCanvas(ui, "HpBar", {100, 20});
    canvas.object().SetPosition({0, 0, 10});
    engine::RectTransform& back = ui.MakeRect("Back", canvas.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 20});
    back.object().AddComponent<engine::Image>();
    engine::SceneObject& icon = ui.scene.CreateObject("Icon", &canvas.object());  // no graphic of its own
    icon.SetActive(false);
    back.object().SetActive(false);  // a full bar, hidden
    EXPECT_TRUE(engine::UiSystem::BuildDrawList().vertices.empty());
    // No UpdateLayout() call is needed here, because building the draw list brings visible() up to
    // date too.
    EXPECT_FALSE(canvas.visible());

    icon.SetActive(true);  // active, even without a graphic: laid out again
    // Being visible and drawing something are separate: Icon makes the canvas count as shown but
    // adds no vertices.
    EXPECT_TRUE(engine::UiSystem::BuildDrawList().vertices.empty());
    EXPECT_TRUE(canvas.visible());

    icon.SetActive(false);
    back.object().SetActive(true);
    EXPECT_FALSE(engine::UiSystem::BuildDrawList().vertices.empty());
    EXPECT_TRUE(canvas.visible());

    back.object().SetActive(false);  // a graphic on the canvas's own object shows as well
    canvas.object().AddComponent<engine::Image>();
    EXPECT_FALSE(engine::UiSystem::BuildDrawList().vertices.empty());
}

TEST(UiLayout, AWorldLabelKeptOnScreenSlidesInsideTheEdgeButNotAfterItsPointLeaves) {
    UiFixture ui;
    engine::Canvas& canvas = WorldCanvas(ui, "Label", {300, 100});
    engine::SceneObject& label = canvas.object();
    auto& rt = *label.GetComponent<engine::RectTransform>();
    // 10 units ahead the picture is 2 x 3.25 units wide: x = -3.1 projects 24 pixels in.
    label.SetPosition({-3.1f, 0, 10});
    // The label is 300 pixels wide about its point, so its left edge falls near 24 - 150 = -126.
    const float cut = rt.screenRect().xMin;
    EXPECT_LT(cut, 0.f) << "drawn where it projects, half off the screen";
    canvas.keepOnScreen = true;
    engine::UiSystem::UpdateLayout();
    EXPECT_NEAR(rt.screenRect().xMin, 0.f, 0.05f);
    EXPECT_NEAR(rt.screenRect().width(), 300.f, 0.05f);
    label.SetPosition({3.1f, 0, 10});
    EXPECT_NEAR(rt.screenRect().xMax, 1080.f, 0.05f);
    // x = -4 projects about 125 pixels left of the screen, which puts the left edge near -275. Had
    // the label still been slid inside, xMin would be 0.
    label.SetPosition({-4.f, 0, 10});  // its point is off screen: no sliding along the edge
    EXPECT_LT(rt.screenRect().xMin, -200.f);
}

TEST(LabelStacking, ALabelGoesJustClearAboveEveryLabelItWouldCover) {
    // The second box rests on the first and shares x 50..100 with it, so a label raised clear of
    // the first can run into the second.
    const engine::UiRect placed[] = {{0, 0, 100, 20}, {50, 20, 150, 40}, {300, 0, 400, 20}};
    struct Case {
        const char* what;
        engine::UiRect box;
        // How far up the box must move, 0 if it may stay. For {10, 5, 110, 25}, clearing the first
        // box takes 15; it then meets the second, whose top is 40, so the total is 40 - 5 = 35.
        float lift;
    } cases[] = {
        {"apart", {120, 0, 220, 20}, 0.f},
        {"edges touching", {100, 0, 200, 20}, 0.f},
        {"over the first, then the one above it", {10, 5, 110, 25}, 35.f},
        {"over the first only", {0, 5, 40, 25}, 15.f},
        {"already above", {0, 40, 100, 60}, 0.f},
        {"over the lone one", {350, -10, 450, 10}, 30.f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(engine::LiftClear(c.box, placed), c.lift) << c.what;
}

// Two world labels at one point: the one enabled later is drawn right above the other, frame
// after frame, whichever is nearer; apart, or without the flag, each is drawn where it projects.
TEST(UiLayout, StackingWorldLabelsThatWouldOverlapGoOneAboveTheOther) {
    UiFixture ui;
    engine::Canvas& first = WorldCanvas(ui, "First", {300, 100});
    auto& second = ui.scene.CreateObject("Second").AddComponent<engine::Canvas>();
    second.renderMode = engine::RenderMode::WorldSpace;
    second.rectTransform()->sizeDelta = {300, 100};
    for (engine::Canvas* c : {&first, &second}) {
        // A world canvas with nothing to show is skipped by the layout, so each label needs a
        // graphic to take part.
        c->object().AddComponent<engine::Image>();
        c->stackOverlaps = true;
    }
    // Where the canvas is drawn (the layout pass), which the stacking moves.
    auto drawn = [](engine::Canvas& canvas) {
        engine::UiSystem::UpdateLayout();
        const engine::RectTransform& rt = *canvas.rectTransform();
        const glm::vec2 min = engine::Apply(rt.layoutMatrix(), rt.layoutRect().min());
        const glm::vec2 max = engine::Apply(rt.layoutMatrix(), rt.layoutRect().max());
        return UiRect{min.x, min.y, max.x, max.y};
    };
    first.object().SetPosition({0.f, 0.f, 10.f});
    // 0.2 units at this distance is about 33 pixels, far less than the 300-pixel width, so the two
    // would overlap.
    second.object().SetPosition({0.2f, 0.f, 10.f});
    // Centred on the screen, this label covers y 910..1010, so the second one is expected to start
    // at 1010.
    const engine::UiRect below = drawn(first);
    EXPECT_NEAR(drawn(second).yMin, below.yMax, 0.05f);
    second.object().SetPosition({0.2f, 0.f, 9.5f});  // nearer: drawn later, still stacked above
    EXPECT_NEAR(drawn(first).yMin, below.yMin, 0.05f);
    EXPECT_GE(drawn(second).yMin, drawn(first).yMax - 0.05f);

    // Three units shift it by nearly 500 pixels, more than the labels' width, so it drops back to
    // its own height.
    second.object().SetPosition({3.f, 0.f, 10.f});  // apart
    EXPECT_NEAR(drawn(second).yMin, below.yMin, 0.05f);
    second.object().SetPosition({0.2f, 0.f, 10.f});
    // Back at the overlapping position, but with its own flag off the second label is not lifted,
    // even though the first still has its flag set.
    second.stackOverlaps = false;
    EXPECT_NEAR(drawn(second).yMin, below.yMin, 0.05f);
}

}  // namespace
