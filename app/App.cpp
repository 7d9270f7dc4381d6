#include "App.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/services/EventLog.h"
#include "engine/storage/Storage.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "bot/AutoPlayer.h"

namespace {

constexpr const char* kStartupTemplate = "templates/startup.json";

bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

std::unique_ptr<engine::Platform> OpenPlatform(const Options& options) {
    engine::PlatformConfig config;
    config.width = options.width;
    config.height = options.height;
    std::string error;
    if (!options.headless && HasDisplay()) {
        if (auto desktop = engine::Platform::Create(engine::PlatformKind::Desktop)) {
            if (desktop->Init(config, error)) return desktop;
            std::fprintf(stderr, "horde-rise: no window (%s); running headless\n", error.c_str());
        }
    }
    auto headless = engine::Platform::Create(engine::PlatformKind::Headless);
    headless->Init(config, error);
    return headless;
}

// --level N: the game core builds that level through its debug-level fields, which must be set
// before it wakes, so they are written into a copy of the start-up template.
bool SetDebugLevel(engine::Template& startup, int level) {
    for (auto& child : startup.root["children"]) {
        if (child.value("name", "") != "GameCore") continue;
        for (auto& component : child["components"])
            if (component.value("type", "") == "GameCore") {
                component["DebugLevel"] = true;
                component["debugLevelNumber"] = level;
                return true;
            }
    }
    return false;
}

void WireLoop(engine::FrameLoop& loop, AutoPlayer* bot) {
    loop.pollInput = [bot] {
        if (bot) bot->Drive();
        engine::UiSystem::Process();
    };
    loop.physicsStep = &engine::PhysicsWorld::Step;
    loop.advanceAnimation = &engine::AnimationSystem::Advance;
    loop.advanceTweens = &engine::Tweens::Update;
    loop.render = [] {
        engine::AudioSystem::Update(engine::Time::unscaledDeltaTime());
        engine::Renderer::Render();
    };
}

}  // namespace

int ValidateAssets() {
    engine::Log::SetEcho(false);
    // Templates name physics layers, which the physics settings define.
    std::vector<std::string> errors;
    if (!engine::PhysicsSettings::LoadDefault())
        errors.push_back(std::string(engine::PhysicsSettings::kDefaultPath) + ": the physics settings did not load");
    for (std::string& e : engine::Assets::ValidateAll()) errors.push_back(std::move(e));
    for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) {
        std::fprintf(stderr, "horde-rise: %zu asset error(s)\n", errors.size());
        return 2;
    }
    std::printf("assets: all valid\n");
    return 0;
}

int RunGame(const Options& options) {
    engine::Random::Global().Seed(options.seed.value_or(options.headless ? 1 : uint64_t(std::time(nullptr))));
    engine::Storage::SetRoot(options.dataDir.empty() ? engine::Storage::DefaultRoot() : std::filesystem::path(options.dataDir));
    if (!options.eventsFile.empty() && !engine::EventLog::Open(options.eventsFile)) {
        std::fprintf(stderr, "horde-rise: cannot write the event log %s\n", options.eventsFile.c_str());
        return 1;
    }

    auto platform = OpenPlatform(options);
    if (!options.screenshot.empty() && !platform->draws()) {
        std::fprintf(stderr, "horde-rise: --screenshot needs a window (run under xvfb-run)\n");
        return 1;
    }
    if (platform->draws()) {
        std::string error;
        if (!engine::Renderer::Init(error)) {
            std::fprintf(stderr, "horde-rise: %s\n", error.c_str());
            return 1;
        }
        engine::Renderer::SetOverlay([](int, int) { engine::UiSystem::Draw(); });
    }
    engine::AudioSystem::Init(platform->kind() != engine::PlatformKind::Headless);
    if (!engine::PhysicsSettings::LoadDefault()) return 1;

    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    engine::FrameLoop loop(scene);
    std::optional<AutoPlayer> bot;
    if (options.autoplay)
        bot.emplace(options.autoplayStill ? AutoPlayer::Mode::StandStill : AutoPlayer::Mode::Play, options.levels);
    WireLoop(loop, bot ? &*bot : nullptr);

    const auto* authored = engine::Assets::Get<engine::Template>(kStartupTemplate);
    if (!authored) {
        std::fprintf(stderr, "horde-rise: the start-up scene %s did not load\n", kStartupTemplate);
        return 1;
    }
    engine::Template startup = *authored;
    if (options.level && !SetDebugLevel(startup, *options.level)) {
        std::fprintf(stderr, "horde-rise: --level: %s has no GameCore to build the level\n", kStartupTemplate);
        return 1;
    }
    if (!engine::Instantiate(startup)) {
        std::fprintf(stderr, "horde-rise: the start-up scene %s did not load\n", kStartupTemplate);
        return 1;
    }

    int status = 0;
    float dt = 0.f;
    for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        if (!platform->PollEvents(dt) || (bot && bot->done())) break;
        loop.Frame(dt);
        if (!options.screenshot.empty() && frame + 1 == options.frames) {
            std::string error;
            if (!platform->SaveScreenshot(options.screenshot, error)) {
                std::fprintf(stderr, "horde-rise: %s\n", error.c_str());
                status = 1;
            }
        }
        platform->Present();
    }
    engine::Scene::SetCurrent(nullptr);
    engine::AudioSystem::Shutdown();
    engine::Renderer::Shutdown();
    engine::EventLog::Close();
    return status;
}
