#pragma once
#include <memory>
#include <optional>

#include "FrameRateSummary.h"
#include "InputRecording.h"
#include "Options.h"
#include "StartScreenHold.h"
#include "bot/AutoPlayer.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Ref.h"
#include "engine/ui/FpsOverlay.h"

// One run of the game: the storage and event log, the engine runtime with the bot and the
// recorder as its input sources, the platform and the start-up scene. Desktop and headless runs
// loop with Run; the browser calls Step from its animation frame.
class GameApp {
public:
    // Sets everything up; false with a message on stderr (status() holds the exit status).
    bool Start(const Options& options);
    // One frame; false once the window closed or the frame or level budget is spent.
    bool Step();
    // Tears down in order; the process exit status.
    int Finish();
    int Run(const Options& options);
    engine::Platform& platform() { return *platform_; }
    // The frame counter (--show-fps), or null.
    const engine::FpsOverlay* fpsOverlay() const { return fpsOverlay_.get(); }

private:
    bool Fail(const char* what, const std::string& detail = "", int status = 1);
    void SetInputSources();

    Options options_;
    std::unique_ptr<engine::Platform> platform_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::optional<AutoPlayer> bot_;
    std::optional<InputRecorder> recorder_;
    std::optional<InputReplay> replay_;
    StartScreenHold startHold_;
    engine::Ref<engine::FpsOverlay> fpsOverlay_;
    std::optional<FrameRateSummary> frameRate_;  // with the frame counter, in a window
    int frame_ = 0;
    float frameDt_ = 0.f;  // the time this frame advanced the game (a drawn frame: capped), for the recording
    int status_ = 0;
};

// Loads every asset under the asset folder; prints each error, 2 when there was any.
int ValidateAssets();
