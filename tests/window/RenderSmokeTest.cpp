/*
 * Opens a real desktop window, renders small scenes and compares the pixels read back with what
 * the scene should show. The fixture's SetUp opens the window and places a camera, the tests add
 * objects, Draw runs and renders one frame, and PixelAt projects a world point through the main
 * camera to find its pixel. Render settings, time settings and the screen size are reached through
 * static calls, so a test that changes them changes them outside the fixture too. The tests
 * without the fixture create platforms of their own to check how a window that cannot open is
 * reported.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "../support/TempDir.h"
#include "../engine/scene/SceneTestUtil.h"
#include <GLFW/glfw3.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/internal/GlProgram.h"
#include "engine/render/internal/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/internal/Screenshot.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace {

using engine::Color;

// Draws a few flat-coloured boxes into a real window and reads the picture back.
class RenderSmokeTest : public ::testing::Test, public SceneFixture {
protected:
    std::unique_ptr<engine::Platform> platform;

    // A skip or a fatal failure here keeps the test body from running, but TearDown still runs,
    // possibly with no platform created.
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run (scripts/test does)";
        platform = engine::Platform::Create(engine::PlatformKind::Desktop);
        std::string error;
        engine::PlatformConfig config;
        config.width = 270;
        config.height = 480;
        config.vSyncCount = 0;
        // Xvfb started without -noreset restarts when its last client leaves (the previous
        // test's window) and refuses connections meanwhile.
        bool opened = false;
        // The wait is bounded: 40 attempts with 50 ms between them sleep for just under 2 seconds
        // before the test fails.
        for (int attempt = 0; attempt < 40 && !opened; ++attempt) {
            if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
            opened = platform->Init(config, error);
        }
        ASSERT_TRUE(opened) << error;
        // Fog would tint the boxes, and the tests compare exact colours; the fog test turns it
        // back on itself.
        engine::RenderSettings::Current().fog = false;
        auto& cam = scene.CreateObject("Camera");
        // The camera looks along +z from 10 units in front of the origin, so it sees the -z faces
        // of the boxes. A box of size 1.5 at z 0 has that face at z -0.75, which is 9.25 away.
        cam.SetPosition({0.f, 0.f, -10.f});
        cam.AddComponent<engine::Camera>();
        camera_ = &cam;
    }
    engine::SceneObject& cameraObject() { return *camera_; }
    engine::SceneObject* camera_ = nullptr;

    void TearDown() override {
        engine::Renderer::SetOverlay(nullptr);
        // The window closes here, before the SceneFixture base and its scene are destroyed.
        platform.reset();
    }

    // Unlit is the default so that the colour reaches the picture unchanged by lights. The
    // returned renderer lets a test replace the mesh, scale or material before the frame is drawn.
    engine::MeshRenderer& Box(glm::vec3 at, Color color, float size = 1.5f,
                              engine::Shader shader = engine::Shader::Unlit) {
        auto& o = scene.CreateObject("Box");
        o.SetPosition(at);
        o.SetLocalScale(glm::vec3(size));
        auto& r = o.AddComponent<engine::MeshRenderer>();
        r.material().shader = shader;
        r.color = color;
        return r;
    }

    // Polls before rendering, then reads the picture straight after Render without presenting it.
    // The polled dt is not used: Frames advances the scene by itself.
    std::vector<uint8_t> Draw() {
        float dt;
        EXPECT_TRUE(platform->PollEvents(dt));
        Frames(1);
        engine::Renderer::Render();
        std::vector<uint8_t> rgba;
        engine::Screenshot::ReadFramebuffer(engine::Screen::width(), engine::Screen::height(), rgba);
        return rgba;
    }

    // The colour under a world point in the last frame.
    glm::ivec3 PixelAt(const std::vector<uint8_t>& rgba, glm::vec3 world) {
        const glm::vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
        // Screen points count y from the bottom while the picture is stored top row first, hence
        // the flip: in a window 480 high, y 479.5 becomes row 0 and y 0 becomes row 479. Each
        // pixel takes four bytes, so x 10 in row 0 starts at byte 40. The point has to project
        // inside the window, as the index is used as it is.
        const int x = static_cast<int>(s.x), yFromTop = engine::Screen::height() - 1 - static_cast<int>(s.y);
        const size_t i = (static_cast<size_t>(yFromTop) * engine::Screen::width() + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

TEST_F(RenderSmokeTest, BoxesLandWhereTheCameraProjectsThem) {
    Box({-2.f, 0.f, 0.f}, {1.f, 0.f, 0.f});
    Box({2.f, 0.f, 0.f}, {0.f, 1.f, 0.f});
    Box({0.f, 3.f, 0.f}, {0.f, 0.f, 1.f});
    float dt;
    ASSERT_TRUE(platform->PollEvents(dt));
    Frames(1);
    engine::Renderer::Render();
    EXPECT_EQ(engine::Renderer::stats().drawCalls, 1) << "three boxes of one mesh and shader are one call";
    std::vector<uint8_t> rgba;
    engine::Screenshot::ReadFramebuffer(engine::Screen::width(), engine::Screen::height(), rgba);
    EXPECT_EQ(PixelAt(rgba, {-2.f, 0.f, 0.f}), glm::ivec3(255, 0, 0)) << "world -x is on the left";
    EXPECT_EQ(PixelAt(rgba, {2.f, 0.f, 0.f}), glm::ivec3(0, 255, 0));
    EXPECT_EQ(PixelAt(rgba, {0.f, 3.f, 0.f}), glm::ivec3(0, 0, 255)) << "world +y is up";
    // The boxes reach only 0.75 from their centres, so this point below the middle of the picture
    // has nothing but background behind it.
    const glm::ivec3 background = PixelAt(rgba, {0.f, -2.5f, 0.f});
    EXPECT_GT(background.z, background.x) << "the bluish sky fills the rest";

    const TempDir dir{"horde-render-smoke"};
    const auto file = dir / "shot.png";
    std::string error;
    ASSERT_TRUE(platform->SaveScreenshot(file.string(), error)) << error;
    int w = 0, h = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, so the decoded bytes line
    // up with rgba for the comparison below.
    unsigned char* png = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, engine::Screen::width());
    EXPECT_EQ(h, engine::Screen::height());
    EXPECT_TRUE(std::equal(rgba.begin(), rgba.end(), png)) << "the file holds the frame, top row first";
    stbi_image_free(png);
    platform->Present();
}

TEST_F(RenderSmokeTest, LightFogAndFlowStripesShowInThePicture) {
    auto& light = scene.CreateObject("Sun");
    light.AddComponent<engine::Light>();  // along +z: straight onto the faces the camera sees
    // 0.2 of 255 is 51, so the floor of 40 checked below leaves a little room under what ambient
    // light alone should give a white face.
    engine::RenderSettings::Current().ambientLight = {0.2f, 0.2f, 0.2f, 1.f};
    Box({-2.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, 1.5f, engine::Shader::Lit);
    auto& turned = Box({2.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, 1.5f, engine::Shader::Lit);
    turned.object().SetLocalEulerAngles({0.f, 60.f, 0.f});
    auto& flipped = Box({0.f, -3.f, 0.f}, {1.f, 1.f, 1.f}, 1.5f, engine::Shader::Lit);
    // A negative scale on one axis reverses the winding of the triangles. Unless the renderer
    // allows for that, face culling would drop the front and show the inside.
    flipped.object().SetLocalScale({-1.5f, 1.5f, 1.5f});
    auto& pipe = Box({0.f, 3.f, 0.f}, {0.f, 0.f, 0.f}, 1.f, engine::Shader::Flow);
    pipe.mesh = engine::PrimitiveMesh::Cylinder;
    pipe.material().SetColor("_FlowColor", Color(0.f, 1.f, 0.f));
    pipe.material().SetFloat("_Tiling", 1.f);
    auto rgba = Draw();
    const glm::ivec3 facing = PixelAt(rgba, {-2.f, 0.f, -0.75f});
    const glm::ivec3 angled = PixelAt(rgba, turned.object().TransformPoint({0.f, 0.f, -0.5f}));  // 60° off
    EXPECT_GT(facing.x, 240) << "full light on a face turned to it";
    EXPECT_LT(angled.x, facing.x - 40) << "less on a face turned away";
    EXPECT_GT(angled.x, 40) << "ambient light keeps it from black";
    EXPECT_GT(PixelAt(rgba, {0.f, -3.f, -0.75f}).x, 240) << "a mirrored box shows its lit front, not its inside";

    // Stripes of the second colour run along the pipe and move with the panner.
    auto greenAlongPipe = [&](const std::vector<uint8_t>& picture) {
        int green = 0;
        // Samples the front of the pipe about 40 times from y 2 to y 4. More than 5 and fewer than
        // 36 green samples mean that both colours are present.
        for (float y = 2.f; y <= 4.f; y += 0.05f) green += PixelAt(picture, {0.f, y, -0.5f}).y > 100 ? 1 : 0;
        return green;
    };
    const int stripes = greenAlongPipe(rgba);
    EXPECT_GT(stripes, 5);
    EXPECT_LT(stripes, 36) << "stripes, not a solid colour";
    const glm::ivec3 before = PixelAt(rgba, {0.f, 3.1f, -0.5f});
    pipe.material().SetFloat("_Panner", 0.5f);
    rgba = Draw();
    EXPECT_NE(PixelAt(rgba, {0.f, 3.1f, -0.5f}), before) << "half a period later the band has moved";

    engine::RenderSettings& look = engine::RenderSettings::Current();
    look.fog = true;
    look.fogColor = {1.f, 0.f, 1.f, 1.f};
    look.fogStartDistance = 0.f;
    // The sampled face is 9.25 in front of the camera, just past this end, so the fog is complete
    // and its colour can be compared exactly.
    look.fogEndDistance = 9.f;
    rgba = Draw();
    EXPECT_EQ(PixelAt(rgba, {-2.f, 0.f, -0.75f}), glm::ivec3(255, 0, 255)) << "beyond the fog's end only fog shows";
}

TEST_F(RenderSmokeTest, ShadowsAndParticlesBlendOverTheScene) {
    cameraObject().SetPosition({0.f, 6.f, -10.f});
    // Looking down 30° from a height of 6, the view's centre line meets the ground 6 / tan 30°,
    // about 10.4, ahead: near z 0.4, among the things drawn here.
    cameraObject().SetLocalEulerAngles({30.f, 0.f, 0.f});
    auto& ground = Box({0.f, -0.5f, 0.f}, {1.f, 1.f, 1.f}, 1.f);
    // Replaces the scale Box gave it. One unit high and centred at y -0.5, the ground has its top
    // at y 0, where the feet stand.
    ground.object().SetLocalScale({12.f, 1.f, 12.f});
    auto& feet = scene.CreateObject("Feet");
    feet.SetPosition({-2.f, 0.f, 0.f});
    // Half-opaque black over white leaves 255 * 0.5, about 128, which is the value expected below.
    feet.AddComponent<engine::BlobShadow>().opacity = 0.5f;
    auto& sparks = scene.CreateObject("Sparks");
    sparks.SetPosition({2.5f, 1.f, 0.f});
    auto& fx = sparks.AddComponent<engine::ParticleSystem>();
    // One particle without speed, gravity or spread stays exactly on its object, so the test knows
    // where to look. Its constant size and colour and its 10 second life keep it unchanged for the
    // frame drawn.
    fx.burstCount = 1;
    fx.startSpeed = {0.f, 0.f};
    fx.gravityModifier = 0.f;
    fx.radius = 0.f;
    fx.startSize = {2.f, 2.f};
    fx.endSizeScale = 1.f;
    fx.startLifetime = {10.f, 10.f};
    fx.startColor = fx.endColor = Color(1.f, 0.f, 0.f, 1.f);
    fx.Play();
    const auto rgba = Draw();
    EXPECT_EQ(PixelAt(rgba, {2.f, -0.f, 3.f}), glm::ivec3(255, 255, 255)) << "bare ground";
    const glm::ivec3 shadow = PixelAt(rgba, {-2.f, 0.02f, 0.f});
    EXPECT_NEAR(shadow.x, 128, 8) << "half-opaque black at the shadow's centre";
    const glm::ivec3 spark = PixelAt(rgba, {2.5f, 1.f, 0.f});
    EXPECT_GT(spark.x, 240);
    EXPECT_LT(spark.y, 40) << "the particle covers the ground at its centre";
    // The particle is 2 wide, so its half-width is 1. This point is about 0.7 off on both axes,
    // 0.99 from the centre along the diagonal: still inside the quad but at the rim of the round
    // spot. Green tells the two apart, as the particle has none and the white ground behind is
    // full of it.
    const glm::ivec3 edge = PixelAt(rgba, {2.5f + 0.99f * std::sqrt(0.5f), 1.f + 0.99f * std::sqrt(0.5f), 0.f});
    EXPECT_GT(edge.y, 200) << "and fades out towards its rim (the quad's corner is clear)";
}

TEST_F(RenderSmokeTest, AnEmptyWindowAndABrokenShaderFailCleanly) {
    Box({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f});
    // Sets only the size the engine works with. The box is in the scene, so zero draw calls come
    // from the empty area and not from an empty scene.
    engine::Screen::Set(0, 0);
    engine::Renderer::Render();
    EXPECT_EQ(engine::Renderer::stats().drawCalls, 0);
    std::string error;
    EXPECT_FALSE(platform->SaveScreenshot("/tmp/never.png", error));
    EXPECT_NE(error.find("no area"), std::string::npos) << error;

    engine::GlProgram broken;
    // The vertex shader is sound and the fragment shader uses an undeclared name, so the message
    // has to carry both the given label and the stage that failed.
    EXPECT_FALSE(broken.Build("test shader", "void main() { gl_Position = vec4(0.0); }",
                              "out vec4 c; void main() { c = undefinedThing; }", error));
    EXPECT_NE(error.find("test shader: fragment shader: "), std::string::npos) << error;
    EXPECT_FALSE(broken.valid());
}

TEST(DesktopPlatformTest, WithoutADisplayInitSaysSo) {
    // Values are copied into strings because a pointer from getenv may not survive unsetenv. A
    // variable that was not set is not recorded and so stays unset afterwards.
    std::vector<std::pair<const char*, std::string>> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    std::string error;
    {
        auto platform = engine::Platform::Create(engine::PlatformKind::Desktop);
        EXPECT_FALSE(platform->Init(engine::PlatformConfig{}, error));
        EXPECT_FALSE(platform->draws());
        EXPECT_FALSE(platform->refusedConfig()) << "no display is a reason to run headless";
    }
    // The checks before this point are EXPECTs, which carry on after a failure. An ASSERT would
    // return early and leave later tests in this process without a display.
    for (const auto& [name, value] : saved) setenv(name, value.c_str(), 1);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

// Wider, taller or both: the window is refused with the sizes named, and the refusal is told
// from an absent display, so that the game stops instead of running headless.
TEST(DesktopPlatformTest, AWindowLargerThanTheScreenIsRefused) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run (scripts/test does)";
    // The cases rely on a screen smaller than 8192 in both directions and large enough for 100.
    for (const auto& [width, height] : {std::pair{8192, 100}, std::pair{100, 8192}, std::pair{8192, 8192}}) {
        auto platform = engine::Platform::Create(engine::PlatformKind::Desktop);
        engine::PlatformConfig config;
        config.width = width;
        config.height = height;
        std::string error;
        EXPECT_FALSE(platform->Init(config, error));
        EXPECT_TRUE(platform->refusedConfig()) << error;
        EXPECT_FALSE(platform->draws());
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        EXPECT_NE(error.find("a window of " + size + " does not fit the screen ("), std::string::npos) << error;
    }
}

TEST_F(RenderSmokeTest, ResizesAndPointerFollowTheFramebuffer) {
    // The cast holds because SetUp asked for the Desktop kind.
    auto* window = static_cast<engine::DesktopPlatform&>(*platform).window();
    glfwSetWindowSize(window, 300, 400);
    float dt;
    // The window system applies the new size in its own time, so this polls for up to 20 waits of
    // 50 ms, about a second, until the width arrives.
    for (int i = 0; i < 20 && engine::Screen::width() != 300; ++i) {
        glfwWaitEventsTimeout(0.05);
        platform->PollEvents(dt);
    }
    EXPECT_EQ(engine::Screen::width(), 300);
    EXPECT_EQ(engine::Screen::height(), 400);
    // X11 swallows the motion of a programmatic warp, so deliver the event the platform listens to.
    const GLFWcursorposfun onCursor = glfwSetCursorPosCallback(window, nullptr);
    // Setting a callback returns the previous one, so clearing it above was the way to get hold of
    // the platform's own. It goes back at once so that the window keeps reporting.
    glfwSetCursorPosCallback(window, onCursor);
    ASSERT_NE(onCursor, nullptr);
    onCursor(window, 30.0, 10.0);  // window units from the top left
    // 10 from the top of a window 400 high is 390 from the bottom.
    EXPECT_EQ(engine::Input::mousePosition(), glm::vec2(30.f, 390.f)) << "pixels from the bottom left";
}

TEST_F(RenderSmokeTest, WithoutVerticalSyncFramesArePacedToTheTargetRate) {
    engine::Time::SetVSyncCount(0);
    engine::Time::SetTargetFrameRate(20);
    float dt = 0.f, total = 0.f;
    // This first poll only gives the pacing a starting point; its dt is overwritten before
    // anything is added to the total.
    platform->PollEvents(dt);
    for (int i = 0; i < 6; ++i) {
        platform->PollEvents(dt);
        platform->Present();
        total += dt;
    }
    // The target rate is static state, so it is changed back from 20 lest it slow later tests in
    // the process. Six paced polls should total about 0.3 s, or 0.05 s each.
    engine::Time::SetTargetFrameRate(-1);
    EXPECT_NEAR(total / 6.f, 0.05f, 0.01f) << "each poll waits for the next 1/20 s";
}

}  // namespace
