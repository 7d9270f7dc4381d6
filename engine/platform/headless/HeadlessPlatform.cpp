/*
 * Stands in for a window where there is none: Init records the configured size in Screen, and
 * every PollEvents rolls Input's edges and reports the same frame time, so game time does not
 * depend on the machine's speed.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Time.h"

namespace engine {

bool HeadlessPlatform::Init(const PlatformConfig& config, std::string& error) {
    // Checked before anything is stored, so a refused size leaves Screen and Time untouched.
    if (config.width <= 0 || config.height <= 0) {
        error = "headless platform: the screen size must be positive (got " + std::to_string(config.width) + "x" +
                std::to_string(config.height) + ")";
        return false;
    }
    Screen::Set(config.width, config.height);
    Time::SetVSyncCount(config.vSyncCount);
    return true;
}

bool HeadlessPlatform::PollEvents(float& realElapsed) {
    Input::BeginFrame();
    realElapsed = kFrameTime;
    return !closeRequested_;
}

bool HeadlessPlatform::SaveScreenshot(const std::string& path, std::string& error) {
    // Names the path and the remedy, as callers see just this text.
    error = path + ": the headless platform draws nothing; screenshots need a window (run under xvfb-run)";
    return false;
}

}  // namespace engine
