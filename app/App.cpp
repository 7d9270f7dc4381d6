#include "App.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/services/EventLog.h"
#include "engine/storage/Storage.h"
#include "engine/ui/UiSystem.h"
#include "bot/AutoPlayer.h"
#include "core/LevelsDataSO.h"
#include "enemies/StartInSight.h"

namespace {

constexpr const char* kStartupTemplate = "templates/startup.json";
constexpr const char* kStressLevelList = "config/stress_level.json";
// The most game time one drawn frame advances: two physics steps. A slower frame runs the game
// slower than real time instead of catching up with more steps per frame (up to five at the
// engine's 0.1 s cap), which made the next frame slower still. Headless frames are 1/60 s.
constexpr float kMaxDrawnFrameTime = 2 * engine::Time::kFixedDeltaTime;

#ifdef __EMSCRIPTEN__
constexpr engine::PlatformKind kWindowed = engine::PlatformKind::Web;
bool HasDisplay() { return true; }
#else
constexpr engine::PlatformKind kWindowed = engine::PlatformKind::Desktop;
bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }
#endif

// The window, or the headless platform when there can be none. Null, with the reason in
// refusal, when the window asked for is impossible (larger than the screen): running headless
// instead would hide a mistake in the command line.
std::unique_ptr<engine::Platform> OpenPlatform(const Options& options, std::string& refusal) {
    engine::PlatformConfig config;
    config.width = options.width;
    config.height = options.height;
    std::string error;
    if (!options.headless && !HasDisplay())
        std::fprintf(stderr, "horde-rise: no display (DISPLAY and WAYLAND_DISPLAY are unset); running headless\n");
    if (!options.headless && HasDisplay()) {
        if (auto windowed = engine::Platform::Create(kWindowed)) {
            if (windowed->Init(config, error)) return windowed;
            if (windowed->refusedConfig()) {
                refusal = error;
                return nullptr;
            }
            std::fprintf(stderr, "horde-rise: no window (%s); running headless\n", error.c_str());
        }
    }
    auto headless = engine::Platform::Create(engine::PlatformKind::Headless);
    headless->Init(config, error);
    return headless;
}

// --level N: the game core builds that level through its debug-level fields, which must be set
// before it wakes, so they are written into a copy of the start-up template. --level stress
// hands it a level list of its own, holding the stress level alone.
bool SetDebugLevel(engine::Template& startup, int level, bool stress) {
    for (auto& child : startup.root["children"]) {
        if (child.value("name", "") != "GameCore") continue;
        for (auto& component : child["components"])
            if (component.value("type", "") == "GameCore") {
                component["DebugLevel"] = true;
                component["debugLevelNumber"] = level;
                if (stress) component["levelsData"] = kStressLevelList;
                return true;
            }
    }
    return false;
}

}  // namespace

int ValidateAssets() {
    engine::Log::SetEcho(false);
    // Templates name physics layers, which the physics settings define.
    std::vector<std::string> errors, warnings;
    if (!engine::PhysicsSettings::Default())
        errors.push_back(std::string(engine::PhysicsSettings::kDefaultPath) + ": the physics settings did not load");
    for (std::string& e : engine::Assets::ValidateAll(&warnings)) errors.push_back(std::move(e));
    for (const std::string& w : warnings) std::fprintf(stderr, "warning: %s\n", w.c_str());
    for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) {
        std::fprintf(stderr, "horde-rise: %zu asset error(s)\n", errors.size());
        return 2;
    }
    // Level rules that do not stop the game but make it unfair, as warnings.
    if (const auto* levels = engine::Assets::Get<LevelsDataSO>("config/levels.json"))
        for (const std::string& warning : StartInSightWarnings(*levels)) std::printf("%s\n", warning.c_str());
    std::printf("assets: all valid\n");
    return 0;
}

bool GameApp::Fail(const char* what, const std::string& detail, int status) {
    std::fprintf(stderr, "horde-rise: %s%s\n", what, detail.c_str());
    status_ = status;
    return false;
}

void GameApp::SetInputSources() {
    AutoPlayer* bot = bot_ ? &*bot_ : nullptr;
    runtime_->SetInputSources([this, bot] {
        if (bot) bot->Drive();
        // The frame's input is final here: the platform's, the replay's and the bot's.
        if (recorder_) recorder_->Frame(frameDt_);
    });
}

bool GameApp::Start(const Options& given) {
    options_ = given;
    Options& options = options_;
    if (!options.replayFile.empty()) {
        // A replay runs headless with the recorded seed, screen and frame times.
        std::string error;
        replay_.emplace();
        if (!replay_->Open(options.replayFile, error)) return Fail("", error, 2);
        options.headless = true;
        options.seed = replay_->seed();
        options.width = replay_->width();
        options.height = replay_->height();
    }
    const uint64_t seed = options.seed.value_or(options.headless ? 1 : uint64_t(std::time(nullptr)));
    runtime_ = std::make_unique<engine::Runtime>(engine::RuntimeDef{.seed = seed});
    if (!options.recordFile.empty() &&
        !recorder_.emplace().Open(options.recordFile, seed, options.width, options.height))
        return Fail("cannot write the recording ", options.recordFile);
    engine::Storage::SetRoot(options.dataDir.empty() ? engine::Storage::DefaultRoot()
                                                     : std::filesystem::path(options.dataDir));
    if (!options.eventsFile.empty() && !engine::EventLog::Open(options.eventsFile))
        return Fail("cannot write the event log ", options.eventsFile);

    std::string refusal;
    platform_ = OpenPlatform(options, refusal);
    if (!platform_) return Fail("--size: ", refusal, 2);
    if (!options.screenshot.empty() && !platform_->draws())
        return Fail("--screenshot needs a window (run under xvfb-run)");
    if (platform_->draws()) {
        std::string error;
        if (!engine::Renderer::Init(error)) return Fail("", error);
        engine::Renderer::SetOverlay([](int, int) { engine::UiSystem::Draw(); });
    }
    engine::AudioSystem::Init(platform_->kind() != engine::PlatformKind::Headless);
    if (!engine::PhysicsSettings::LoadDefault()) return Fail("the physics settings did not load");

    if (options.autoplay)
        bot_.emplace(options.autoplayStill    ? AutoPlayer::Mode::StandStill
                     : options.autoplayNovice ? AutoPlayer::Mode::Novice
                                              : AutoPlayer::Mode::Play,
                     options.levels);
    SetInputSources();

    const auto* authored = engine::Assets::Get<engine::Template>(kStartupTemplate);
    if (!authored) return Fail("the start-up scene did not load: ", kStartupTemplate);
    engine::Template startup = *authored;
    if ((options.level || options.stressLevel) &&
        !SetDebugLevel(startup, options.level.value_or(1), options.stressLevel))
        return Fail("--level: the start-up scene has no GameCore to build the level");
    if (!engine::Instantiate(startup)) return Fail("the start-up scene did not build: ", kStartupTemplate);
    startHold_.Begin();
    if (options.showFps && platform_->draws()) {
        fpsOverlay_.Reset(&engine::FpsOverlay::Create(runtime_->scene()));
        frameRate_.emplace();
    }
    return true;
}

bool GameApp::Step() {
    if (options_.frames >= 0 && frame_ >= options_.frames) return false;
    float realDt = 0.f;
    if (!platform_->PollEvents(realDt) || (bot_ && bot_->done())) return false;
    // For the frame counter only, after the poll: on the desktop it waits for the next frame slot.
    const auto began = std::chrono::steady_clock::now();
    float dt = platform_->draws() ? std::min(realDt, kMaxDrawnFrameTime) : realDt;
    if (replay_ && !replay_->Frame(dt)) return false;
    frameDt_ = dt;
    runtime_->Frame(dt);
    ++frame_;
    if (!options_.screenshot.empty() && frame_ == options_.frames) {
        std::string error;
        if (!platform_->SaveScreenshot(options_.screenshot, error)) Fail("", error);
    }
    // The frame's own work, without the wait for the display that presenting may include.
    const std::chrono::duration<double> work = std::chrono::steady_clock::now() - began;
    platform_->Present();
    if (engine::FpsOverlay* fps = fpsOverlay_.get()) fps->Record(realDt, work.count());
    if (frameRate_) frameRate_->Record(realDt, work.count());
    return true;
}

int GameApp::Finish() {
    if (frameRate_) frameRate_->Print();
    bot_.reset();
    recorder_.reset();
    replay_.reset();
    // Every object leaves through its destroy path while the systems still exist; then audio
    // closes and the engine's state goes.
    runtime_.reset();
    engine::Renderer::Shutdown();
    engine::EventLog::Close();
    platform_.reset();
    return status_;
}

int GameApp::Run(const Options& options) {
    if (Start(options))
        while (Step()) {
        }
    return Finish();
}
