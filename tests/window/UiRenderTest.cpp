/*
 * Renders a laid-out UI into a real window and checks the colours of panels, a half-transparent
 * group and text in the picture read back. SetUp creates the UI, opens the window and installs
 * UiSystem::Draw as the renderer's overlay. Draw then advances the UI by one frame before
 * rendering it, and At picks pixels at the screen positions the layout reports. TearDown undoes
 * this in an order that matters.
 */
#include "../engine/ui/UiTestUtil.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/internal/Screenshot.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/internal/UiRenderer.h"

namespace {

// Draws a UI into a real window (under Xvfb) and reads the picture back.
class UiRenderTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<UiFixture> ui;

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run (scripts/test does)";
        ui = std::make_unique<UiFixture>(glm::vec2(0.f));  // first: the window sets its screen size
        platform = engine::Platform::Create(engine::PlatformKind::Desktop);
        engine::PlatformConfig config;
        config.width = 270;
        config.height = 480;
        config.vSyncCount = 0;
        std::string error;
        bool opened = false;
        // Xvfb refuses connections for a moment while it resets after the previous window.
        for (int attempt = 0; attempt < 40 && !opened; ++attempt) {
            if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
            opened = platform->Init(config, error);
        }
        ASSERT_TRUE(opened) << error;
        engine::Renderer::SetOverlay(&engine::UiSystem::Draw);
    }
    void TearDown() override {
        // The overlay goes first so that the renderer keeps no hook into a UI being taken down,
        // and UiRenderer shuts down while the window is still open. After a skipped SetUp both
        // pointers are null and their resets do nothing.
        engine::Renderer::SetOverlay(nullptr);
        engine::UiRenderer::Shutdown();
        ui.reset();
        platform.reset();
    }

    std::vector<uint8_t> Draw() {
        float dt;
        EXPECT_TRUE(platform->PollEvents(dt));
        ui->Frames(1);
        engine::Renderer::Render();
        std::vector<uint8_t> rgba;
        engine::Screenshot::ReadFramebuffer(engine::Screen::width(), engine::Screen::height(), rgba);
        return rgba;
    }
    // The pixel at a screen point (origin bottom-left).
    glm::ivec4 At(const std::vector<uint8_t>& rgba, glm::vec2 p) {
        // Rows are stored from the top: at height 480, y 0 is row 479.
        const int x = static_cast<int>(p.x), yFromTop = engine::Screen::height() - 1 - static_cast<int>(p.y);
        const size_t i = (static_cast<size_t>(yFromTop) * engine::Screen::width() + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

TEST_F(UiRenderTest, ShapesTextAndFadesShowWhereLaidOut) {
    engine::Canvas& canvas = ui->MakeCanvas("Canvas");
    // A quarter of the canvas: 135 by 240 pixels in the 270 by 480 window.
    engine::RectTransform& panel = ui->MakeRect("Panel", canvas.object(), {0, 0}, {0, 0}, {0, 0}, {540, 960});
    panel.object().AddComponent<engine::Image>().color = {1.f, 0.f, 0.f, 1.f};  // bottom-left quarter
    engine::RectTransform& faded = ui->MakeRect("Faded", canvas.object(), {1, 0}, {1, 0}, {0, 0}, {540, 960});
    faded.object().AddComponent<engine::Image>().color = {0.f, 0.f, 1.f, 1.f};
    faded.object().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    engine::RectTransform& label = ui->MakeRect("Label", canvas.object(), {0.5f, 1}, {0.5f, 1}, {0, 0}, {1000, 400});
    auto& text = label.object().AddComponent<engine::Text>();
    text.text = "HORDE";
    text.fontSize = 300;
    text.bold = true;
    text.color = {0.f, 1.f, 0.f, 1.f};

    faded.object().SetActive(false);
    // Taken once and used for both pictures, so that the colour with and without the faded panel
    // comes from the same pixel.
    const glm::vec2 fadedAt = engine::UiSystem::ScreenCenterOf(faded.object());
    const glm::ivec4 behind = At(Draw(), fadedAt);
    faded.object().SetActive(true);
    const std::vector<uint8_t> rgba = Draw();
    ASSERT_FALSE(rgba.empty());
    const glm::ivec4 red = At(rgba, engine::UiSystem::ScreenCenterOf(panel.object()));
    EXPECT_GT(red.x, 240);
    EXPECT_LT(red.y, 15);
    const glm::ivec4 blue = At(rgba, fadedAt);  // half blue over what was behind
    // At alpha 0.5 each channel is the mean of the panel's and the one behind. Over red 100 and
    // blue 200, pure blue gives 50 and 227; the 3 allows for rounding.
    EXPECT_NEAR(blue.x, behind.x / 2, 3);
    EXPECT_NEAR(blue.z, (behind.z + 255) / 2, 3);

    // Some pixels of the label are green: the glyphs came from the atlas.
    const engine::UiRect box = label.screenRect();
    int green = 0;
    // Steps of two in both directions look at one pixel in four, which is plenty for glyphs this
    // large.
    for (int y = static_cast<int>(box.yMin); y < static_cast<int>(box.yMax); y += 2)
        for (int x = static_cast<int>(box.xMin); x < static_cast<int>(box.xMax); x += 2) {
            const glm::ivec4 p = At(rgba, {x, y});
            // Adds 1 for a match. The limits count solid green and pass over glyph edges blended
            // with a reddish or dark background.
            green += p.y > 200 && p.x < 60;
        }
    EXPECT_GT(green, 50);
}

}  // namespace
