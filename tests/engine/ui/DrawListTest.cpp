/*
 * Builds small canvases and inspects the draw list made from them: where the vertices lie, their
 * packed colours, their order and their indices. The image tests cover partial fills, shapes,
 * tint, alpha and outlines, and the text tests cover glyph lookup, alignment, wrapping, fitting
 * and clipping. Positions are in pixels with y pointing up, so a larger y is nearer the top.
 * BuildDrawList returns a reference whose buffers are used again by the next build, so whatever
 * must outlast a rebuild is copied first.
 */
#include "UiTestUtil.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/internal/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEffect.h"

namespace {

using engine::FillMethod;
using engine::Image;
using engine::ImageShape;
using engine::UiRect;

// Smallest rectangle around the vertices. It starts inside out, so the first vertex sets all four
// sides. An empty list leaves it that way, with a negative width, so callers that may draw nothing
// look at the list itself first.
UiRect Bounds(const engine::UiDrawList& list) {
    UiRect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::UiVertex& v : list.vertices) {
        r.xMin = std::min(r.xMin, v.position.x);
        r.yMin = std::min(r.yMin, v.position.y);
        r.xMax = std::max(r.xMax, v.position.x);
        r.yMax = std::max(r.yMax, v.position.y);
    }
    return r;
}

// One 200x200 element at (100, 100) on a reference-sized screen.
struct DrawFixture : UiFixture {
    // Members are initialised in the order they are declared, so the canvas has to come before the
    // element that is parented to it.
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::RectTransform& rt = MakeRect("Element", canvas.object(), {0, 0}, {0, 0}, {100, 100}, {200, 200});
};

// One partial fill of the 200x200 element and the rectangle it should cover. For example, a
// quarter filled from the right is 50 px wide and covers x from 250 to 300.
struct FillCase {
    const char* name;
    ImageShape shape;
    FillMethod method;
    // The side where the fill begins. Horizontal uses 0 for left and 1 for right, vertical 0 for
    // bottom and 1 for top; the radial cases use 0 for bottom and 2 for top.
    int origin;
    bool clockwise;
    float amount;
    UiRect bounds;  // of everything drawn; all zero when nothing is
};

// clang-format off
const FillCase kFillCases[] = {
    {"full rect", ImageShape::Rect, FillMethod::Horizontal, 0, true, 1.f, {100, 100, 300, 300}},
    {"left half", ImageShape::Rect, FillMethod::Horizontal, 0, true, 0.5f, {100, 100, 200, 300}},
    {"right quarter", ImageShape::Rect, FillMethod::Horizontal, 1, true, 0.25f, {250, 100, 300, 300}},
    {"bottom third", ImageShape::RoundedRect, FillMethod::Vertical, 0, true, 0.3f, {100, 100, 300, 160}},
    {"top half", ImageShape::Circle, FillMethod::Vertical, 1, true, 0.5f, {100, 200, 300, 300}},
    {"radial quarter from the top, clockwise", ImageShape::Rect, FillMethod::Radial360, 2, true, 0.25f, {200, 200, 300, 300}},
    {"radial quarter from the top, counter-clockwise", ImageShape::Rect, FillMethod::Radial360, 2, false, 0.25f,
     {100, 200, 200, 300}},
    {"radial half from the bottom", ImageShape::Circle, FillMethod::Radial360, 0, true, 0.5f, {100, 100, 200, 300}},
    {"icon in its square, emptied", ImageShape::Heart, FillMethod::Horizontal, 0, true, 0.f, {0, 0, 0, 0}},
    {"a fill that is not a number draws nothing", ImageShape::Circle, FillMethod::Radial360, 0, true, NAN, {0, 0, 0, 0}},
};
// clang-format on

class FillCases : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillCases, DrawsOnlyTheFilledPart) {
    const FillCase& c = GetParam();
    DrawFixture ui;
    Image& image = ui.rt.object().AddComponent<Image>();
    image.shape = c.shape;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.fillAmount = c.amount;
    const engine::UiDrawList& list = engine::UiSystem::BuildDrawList();
    // A zero width in the table marks a case that must draw nothing. It returns here because there
    // are no vertices to measure.
    if (c.bounds.width() == 0.f) {
        EXPECT_TRUE(list.vertices.empty());
        return;
    }
    ASSERT_FALSE(list.indices.empty());
    // This compares the outer bounds alone. A clockwise quarter from the top must lie in the upper
    // right, x and y both 200..300, and a counter-clockwise one in the upper left.
    ExpectRectNear(Bounds(list), c.bounds, 0.6f);
}

// GoogleTest accepts only letters, digits and underscores in these names, so "left half" becomes
// left_half. The names must still differ after the change. The cast is needed because isalnum is
// undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Ui, FillCases, ::testing::ValuesIn(kFillCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST(UiDraw, EveryShapeDrawsInsideItsRectangle) {
    // The loop relies on the shapes being numbered without gaps from 0 and on Plus being the last;
    // a shape added after Plus would not be tested. Each pass gets a new fixture, so shapes do not
    // mix.
    for (int s = 0; s <= static_cast<int>(ImageShape::Plus); ++s) {
        DrawFixture ui;
        ui.rt.sizeDelta = {300, 200};  // icons keep their aspect in the centred square
        Image& image = ui.rt.object().AddComponent<Image>();
        image.shape = static_cast<ImageShape>(s);
        const engine::UiDrawList& list = engine::UiSystem::BuildDrawList();
        // This has to stop the test on an empty list, because max_element below would otherwise
        // return the end iterator, which must not be dereferenced.
        ASSERT_FALSE(list.indices.empty()) << s;
        const UiRect b = Bounds(list);
        EXPECT_GE(b.xMin, 99.9f) << s;
        EXPECT_LE(b.xMax, 400.1f) << s;
        EXPECT_GE(b.yMin, 99.9f) << s;
        EXPECT_LE(b.yMax, 300.1f) << s;
        // Indices come in threes, one triangle each, and even the largest must point at an
        // existing vertex.
        EXPECT_EQ(list.indices.size() % 3, 0u);
        EXPECT_LT(*std::max_element(list.indices.begin(), list.indices.end()), list.vertices.size());
    }
}

TEST(UiDraw, ColourTakesGroupAlphaTintAndGreyOut) {
    DrawFixture ui;
    Image& image = ui.rt.object().AddComponent<Image>();
    image.color = engine::Color{1.f, 0.f, 0.f, 1.f};
    ui.canvas.object().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    ui.rt.object().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    // The alphas of the nested groups multiply: 0.5 on the canvas times 0.5 on the element gives
    // 0.25.
    const uint32_t quarterRed = engine::UiDrawList::Pack({1.f, 0.f, 0.f, 0.25f});
    EXPECT_EQ(engine::UiSystem::BuildDrawList().vertices.front().color, quarterRed);

    auto& effect = ui.rt.object().AddComponent<engine::UIEffect>();
    effect.effectFactor = 1.f;
    const uint32_t c = engine::UiSystem::BuildDrawList().vertices.front().color;
    // The three lowest bytes of the packed colour hold red, green and blue. Shifts bind tighter
    // than &, so each side picks out one byte.
    EXPECT_EQ(c & 0xFF, c >> 8 & 0xFF);  // grey: red = green = blue
    EXPECT_EQ(c & 0xFF, c >> 16 & 0xFF);

    // A group alpha of zero leaves no vertices at all, not transparent ones.
    ui.canvas.object().GetComponent<engine::CanvasGroup>()->alpha = 0.f;
    EXPECT_TRUE(engine::UiSystem::BuildDrawList().vertices.empty());
}

TEST(UiDraw, OutlineDrawsOffsetCopiesBehind) {
    DrawFixture ui;
    ui.rt.object().AddComponent<Image>();
    // The count is stored now, because the next build changes the list.
    const size_t plain = engine::UiSystem::BuildDrawList().vertices.size();
    auto& outline = ui.rt.object().AddComponent<engine::Outline>();
    outline.effectDistance = {4, 4};
    const engine::UiDrawList& list = engine::UiSystem::BuildDrawList();
    // Four offset copies plus the original make five times the vertices. The first vertex has the
    // outline colour, so the copies come first and lie behind, and the bounds grow by 4 px on each
    // side, from 100..300 to 96..304.
    EXPECT_EQ(list.vertices.size(), plain * 5);
    EXPECT_EQ(list.vertices.front().color, engine::UiDrawList::Pack(outline.effectColor));
    ExpectRectNear(Bounds(list), {96, 96, 304, 304});
}

TEST(UiDraw, WorldCanvasesUnderScreenCanvasesInSortingOrder) {
    UiFixture ui;
    auto add = [&](const std::string& name, int order, engine::Color color) {
        engine::Canvas& canvas = ui.MakeCanvas(name, order);
        ui.MakeRect(name + "Image", canvas.object(), {0, 0}, {0, 0}, {0, 0}, {10, 10})
            .object()
            .AddComponent<Image>()
            .color = color;
    };
    // The canvases are added in the opposite of their sorting order, so a list that followed
    // creation order would fail. Each image is a quad of four vertices, eight in all, with the
    // lower order drawn first.
    add("High", 3, engine::Color{0, 0, 1, 1});
    add("Low", -1, engine::Color{0, 1, 0, 1});
    const engine::UiDrawList& list = engine::UiSystem::BuildDrawList();
    ASSERT_EQ(list.vertices.size(), 8u);
    EXPECT_EQ(list.vertices.front().color, engine::UiDrawList::Pack({0, 1, 0, 1}));
    EXPECT_EQ(list.vertices.back().color, engine::UiDrawList::Pack({0, 0, 1, 1}));
}

// Text: glyph quads inside the rectangle where the rules say they go.
struct TextFixture : DrawFixture {
    engine::Text& text = rt.object().AddComponent<engine::Text>();
    TextFixture() {
        // The text rectangle becomes x 100..500 and y 100..200, the edges used by the checks
        // below.
        rt.sizeDelta = {400, 100};
        text.fontSize = 40;
    }
};

TEST(UiText, FontBakesWithGlyphsAndAWhiteTexel) {
    const engine::Font& font = engine::Font::Shared();
    ASSERT_TRUE(font.loaded());
    EXPECT_NE(font.Find('A', false), nullptr);
    EXPECT_NE(font.Find('A', true), font.Find('A', false));
    EXPECT_EQ(font.Find(0x4E2D, false), font.Find('?', false));  // missing glyphs draw as '?'
    const glm::vec2 white = font.whiteUv();
    // Turns the texture coordinate into a texel column and row; the atlas is stored row by row, so
    // the index is row * width + column.
    const int x = static_cast<int>(white.x * font.atlasWidth()), y = static_cast<int>(white.y * font.atlasHeight());
    EXPECT_EQ(font.atlas()[static_cast<size_t>(y) * font.atlasWidth() + x], 255);
    // The capture has to exist before the failing loads, so that their messages are recorded.
    engine::LogCapture log;
    engine::Font missing;
    EXPECT_FALSE(missing.Load("/nonexistent/Regular.ttf", "/nonexistent/Bold.ttf"));
    EXPECT_TRUE(log.Contains("/nonexistent/Regular.ttf"));
    EXPECT_EQ(missing.Find('A', false), nullptr);  // texts then draw nothing, without a crash
    // This file exists but is no font, so loading gets past opening it and fails on its content,
    // with a different message.
    const std::string notAFont = std::string(HORDE_ASSETS_DIR) + "/fonts/DejaVu-LICENSE.txt";
    EXPECT_FALSE(missing.Load(notAFont, notAFont));
    EXPECT_TRUE(log.Contains("DejaVu-LICENSE.txt is not a TrueType font"));
    size_t i = 0;
    // The two bytes join as 0x03 << 6 | 0x29 = 0xE9. The index is set back to 0 before the second
    // call so that it reads from the start again.
    EXPECT_EQ(engine::Font::NextCodepoint("\xC3\xA9", i), 0xE9u);  // é
    i = 0;
    EXPECT_EQ(engine::Font::NextCodepoint("\xC3", i), static_cast<uint32_t>('?'));  // cut short
}

TEST(UiText, AlignsInsideTheRectangle) {
    struct Case {
        engine::TextAnchor anchor;
        bool left, right, top, bottom;  // which edges the text touches (within 6 px)
    };
    const Case cases[] = {{engine::TextAnchor::UpperLeft, true, false, true, false},
                          {engine::TextAnchor::MiddleRight, false, true, false, false},
                          {engine::TextAnchor::LowerCenter, false, false, false, true}};
    for (const Case& c : cases) {
        TextFixture ui;
        ui.text.text = "LEVEL 12";
        ui.text.alignment = c.anchor;
        const UiRect b = Bounds(engine::UiSystem::BuildDrawList());
        // Comparing with a bool checks both ways: the text must touch the edges named in the case
        // and stay clear of the others. Top and bottom allow 12 px, not 6.
        EXPECT_EQ(std::abs(b.xMin - 100.f) < 6.f, c.left) << static_cast<int>(c.anchor);
        EXPECT_EQ(std::abs(b.xMax - 500.f) < 6.f, c.right) << static_cast<int>(c.anchor);
        EXPECT_EQ(std::abs(b.yMax - 200.f) < 12.f, c.top) << static_cast<int>(c.anchor);
        EXPECT_EQ(std::abs(b.yMin - 100.f) < 12.f, c.bottom) << static_cast<int>(c.anchor);
        if (c.anchor == engine::TextAnchor::LowerCenter) {
            // Centred text has its middle at (100 + 500) / 2 = 300.
            EXPECT_NEAR((b.xMin + b.xMax) / 2, 300.f, 4.f);
        }
    }
}

TEST(UiText, WrapsBestFitsAndClips) {
    TextFixture ui;
    ui.text.text = "a long sentence that cannot fit on one line";
    // Bounds returns its result by value, so this rectangle stays valid when the list is built
    // again. Each mode is switched off before the next is tried, so every check sees one mode at
    // work.
    const UiRect single = Bounds(engine::UiSystem::BuildDrawList());
    EXPECT_GT(single.width(), 400.f);  // overflows without wrapping

    ui.text.wrap = true;
    const UiRect wrapped = Bounds(engine::UiSystem::BuildDrawList());
    EXPECT_LE(wrapped.width(), 401.f);
    EXPECT_GT(wrapped.height(), 60.f);  // more than one line

    ui.text.wrap = false;
    ui.text.bestFit = true;
    const UiRect fitted = Bounds(engine::UiSystem::BuildDrawList());
    EXPECT_LE(fitted.width(), 401.f);

    ui.text.bestFit = false;
    ui.text.clip = true;
    const UiRect clipped = Bounds(engine::UiSystem::BuildDrawList());
    EXPECT_GE(clipped.xMin, 99.99f);
    EXPECT_LE(clipped.xMax, 500.01f);
}

TEST(UiDraw, SteadyFramesReuseTheBuffers) {
    TextFixture ui;
    ui.text.text = "GAMMA 3";
    ui.rt.object().AddComponent<Image>();
    const engine::UiDrawList& first = engine::UiSystem::BuildDrawList();
    // The addresses are saved before the second build, since both references may name the same
    // list. Equal addresses afterwards show that an unchanged frame did not move the buffers.
    const void* vertices = first.vertices.data();
    const void* indices = first.indices.data();
    const engine::UiDrawList& second = engine::UiSystem::BuildDrawList();
    EXPECT_EQ(second.vertices.data(), vertices);
    EXPECT_EQ(second.indices.data(), indices);
}

}  // namespace
