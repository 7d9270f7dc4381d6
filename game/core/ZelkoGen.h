#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/UserData.h"
#include "engine/scene/Component.h"
#include "engine/storage/Files.h"

// The one bridge to the publisher SDK (analytics) and to the record's storage helpers. Used
// through its static members; the component on the start-up object only ends the SDK
// subscription when it is disabled.
class ZelkoGen : public engine::Component {
public:
    static bool isDebugOn;

    // Subscribes the readiness handler when the SDK is not ready yet; nothing when it is.
    static void Init();
    static void InitCallback();                // for the social SDK's initialisation
    static void OnHideGame(bool isGameShown);  // time scale 1 while shown, 0 while hidden

    // Design events go out only once the SDK is ready; the default level calls always.
    static void LevelStarted(int levelNumber, int attempt);
    static void LevelFailed();
    static void LevelCompleted();
    static void MainMenuLoaded() {}
    static void GameplayStarted() {}
    static void TutorialStepStarted(int) {}
    static void TutorialStepFailed() {}
    static void TutorialStepCompleted() {}

    static engine::FileResult SaveUserData(std::string_view key, const UserData& value);
    static std::optional<UserData> GetUserData(std::string_view key);
    static void SavePrefData(std::string_view key, int value);
    static std::string GetPrefStringData(std::string_view key);
    static int GetPrefIntData(std::string_view key);

protected:
    void OnDisable() override;
};
