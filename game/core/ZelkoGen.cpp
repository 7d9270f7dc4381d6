/*
 * Passes level events to the analytics service, and record and preference reads and writes to
 * SettingsUtils. The pending readiness subscription is one file-level id shared by Init, the
 * handler and OnDisable, so at most one handler is registered at a time. Each level call sends its
 * own design event first and then the service's default level call.
 */
#include "core/ZelkoGen.h"

#include "core/SettingsUtils.h"
#include "engine/assets/Reflect.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/SocialService.h"

namespace {

int readinessListener = 0;  // the SDK subscription, 0 when none

// The SDK raises its event once; the spent subscription is dropped with it.
void OnSorvaInitialized() {
    // Removal needs the id, so it comes before the id is zeroed; a zero id is what makes a later
    // OnDisable return early.
    engine::AnalyticsService::onInitialized().RemoveListener(readinessListener);
    readinessListener = 0;
    engine::Log::Info("ZelkoGen : OnSorvaInitialized");
}

// Design events reach the SDK only once it is ready; before, they are dropped, not queued.
void DesignEvent(const std::string& name) {
    if (engine::AnalyticsService::IsInitialized()) engine::AnalyticsService::NewDesignEvent(name, 0.f);
}

}  // namespace

bool ZelkoGen::isDebugOn = true;

void ZelkoGen::Init() {
    // A second call during a pending subscription would overwrite its id, and the first handler
    // could no longer be removed.
    if (engine::AnalyticsService::IsInitialized() || readinessListener != 0) return;
    readinessListener = engine::AnalyticsService::onInitialized().AddListener(OnSorvaInitialized);
}

void ZelkoGen::OnDisable() {
    // The id is not tied to an instance: disabling the component ends the subscription that the
    // static Init made.
    if (readinessListener == 0) return;
    engine::AnalyticsService::onInitialized().RemoveListener(readinessListener);
    readinessListener = 0;
}

void ZelkoGen::InitCallback() {
    if (engine::SocialService::IsInitialized()) engine::SocialService::ActivateApp();
    else engine::Log::Info("Failed to Initialize the Facebook SDK");
}

void ZelkoGen::OnHideGame(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.f : 0.f); }

void ZelkoGen::LevelStarted(int levelNumber, int attempt) {
    // Level 3 on attempt 2 gives level_started_3_attempt_2; the default call below carries the
    // level number without the attempt.
    DesignEvent("level_started_" + std::to_string(levelNumber) + "_attempt_" + std::to_string(attempt));
    engine::AnalyticsService::LevelStarted(levelNumber);
}

void ZelkoGen::LevelFailed() {
    DesignEvent("level_failed");
    engine::AnalyticsService::LevelFailed();
}

void ZelkoGen::LevelCompleted() {
    DesignEvent("level_completed");
    engine::AnalyticsService::LevelCompleted();
}

engine::FileResult ZelkoGen::SaveUserData(std::string_view key, const UserData& value) {
    return SettingsUtils::Save(key, value);
}
std::optional<UserData> ZelkoGen::GetUserData(std::string_view key) { return SettingsUtils::Load(key); }
void ZelkoGen::SavePrefData(std::string_view key, int value) { SettingsUtils::SaveToPref(key, value); }
std::string ZelkoGen::GetPrefStringData(std::string_view key) { return SettingsUtils::GetStringFromPrefs(key); }
int ZelkoGen::GetPrefIntData(std::string_view key) { return SettingsUtils::GetIntFromPrefs(key); }

ENGINE_COMPONENT(ZelkoGen, engine::Component) {}
