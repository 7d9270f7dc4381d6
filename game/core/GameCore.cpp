/*
 * Runs the level cycle and hands out the tuning values. Awake registers the instance and starts
 * the game: upgrade tracks, then UI, then a routine that builds the level chosen by the saved
 * number. A win raises that number and a loss leaves it, so next and restart can share one path
 * that removes the old level and loads whatever the number now selects. A flag raised during the
 * build and lowered a frame later keeps a second load from starting meanwhile.
 */
#include "core/GameCore.h"

#include <algorithm>
#include <string>

#include "characters/CameraThirdPerson.h"
#include "core/GameData.h"
#include "core/GameplayConfig.h"
#include "core/HapticManager.h"
#include "core/LevelsDataSO.h"
#include "core/SceneSingleton.h"
#include "core/ZelkoGen.h"
#include "engine/assets/Reflect.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "ui/GameUI.h"
#include "ui/UILevelBar.h"
#include "upgrades/GradeHandler.h"
#include "upgrades/UpgradeDataSO.h"
#include "util/SaturatingMath.h"
#include "world/Level.h"

namespace {

SceneSingleton<GameCore> instance;

// The authored asset, or defaults (logged once) when a scene has none.
template <class T>
const T& AuthoredOrDefault(T* authored, const char* what) {
    if (authored) return *authored;
    // Each T has its own statics, so every asset type warns once by itself, and the returned
    // reference stays valid after the call.
    static const T defaults{};
    static bool warned = false;
    if (!warned) {
        warned = true;
        engine::Log::Warning(std::string("GameCore: no ") + what + " is set; using the defaults");
    }
    return defaults;
}

const GameplayConfig& Config() {
    GameCore* core = GameCore::Instance();
    return AuthoredOrDefault(core ? core->gameplayConfig.get() : nullptr, "gameplayConfig");
}

}  // namespace

GameCore* GameCore::Instance() { return instance.Get(); }

const ControllerSettingsContainer& GameCore::ControllerSettings() { return Config().ControllerSettings; }
const LadderSettingsContainer& GameCore::LadderSettings() { return Config().LadderSettings; }
const ZombieSettingsContainter& GameCore::ZombieSettings() { return Config().ZombieSettings; }
const ::EnemySettingsContainer& GameCore::EnemySettingsContainer() { return Config().EnemySettingsContainer; }
const XPMapContainer& GameCore::XPMap() { return Config().XPMap; }

const UpgradeDataSO& GameCore::UpgradeData() {
    GameCore* core = Instance();
    return AuthoredOrDefault(core ? core->upgradeData.get() : nullptr, "upgradeData");
}

::GradeHandler* GameCore::GradeHandler() {
    GameCore* core = Instance();
    return core ? core->gradeHandler.get() : nullptr;
}

void GameCore::Awake() {
    // Registered first so that the setup below can already reach this instance.
    instance.Set(this);
    StartGame();
}

void GameCore::StartGame() {
    if (::GradeHandler* grades = gradeHandler.get()) grades->Init();
    else engine::Log::Error("GameCore: gradeHandler is not set; the upgrade tracks are not built");
    if (GameUI* ui = GameUI::Instance()) ui->Initialize();
    LoadLevel();
}

void GameCore::LoadLevel() {
    if (isLevelLoading_) return;
    StartRoutine(LoadLevelRoutine());
}

engine::Routine GameCore::LoadLevelRoutine() {
    const int count = levelsData ? static_cast<int>(levelsData->Levels.size()) : 0;
    // A missing list and an empty one both end here, before the flag is raised, so a later request
    // is not blocked.
    if (count == 0) {
        engine::Log::Error("GameCore: the level list is empty; no level can be built");
        co_return;
    }
    isLevelLoading_ = true;
    const GameData* data = GameData::Instance();
    // The debug number wins over the saved one; with no saved data the game starts at 1.
    const int n = DebugLevel ? debugLevelNumber : (data ? data->Level() : 1);
    // GetFull returns numbers up to count unchanged, so the lower bound of 1 is applied here to
    // keep the index below from going negative.
    const int index = GetFull(std::max(n, 1), count);
    // The label shows the unwrapped number: with 5 templates, level 7 reads "LEVEL 7" but builds
    // template 2.
    if (GameUI* ui = GameUI::Instance())
        if (UILevelBar* bar = ui->LevelBar.get()) bar->UpdateLevelText("LEVEL " + std::to_string(n));
    const engine::Template* level = levelsData->Levels[static_cast<size_t>(index - 1)].get();
    engine::SceneObject* root = level ? engine::Instantiate(*level) : nullptr;
    if (!root) {
        engine::Log::Error("GameCore: level template " + std::to_string(index) + " cannot be built");
    } else {
        root->SetPosition(glm::vec3(0.f));
        // The root is kept apart from the Level component so that DestroyLevel can also remove a
        // level whose template has none.
        levelRoot_.Reset(root);
        Level.Reset(root->GetComponent<::Level>());
        // Runs after both references are set, so code called from Initialize can find the new
        // level through GameCore.
        if (::Level* built = Level.get()) built->Initialize();
    }
    co_await engine::NextFrame{};
    isLevelLoading_ = false;
}

void GameCore::StartLevel() {
    GameData* data = GameData::Instance();
    if (!data) return;
    // Reports the attempt before counting it: a stored 1 is reported as 1 and saved as 2.
    ZelkoGen::LevelStarted(data->Level(), data->Attempt());
    data->SetAttempt(SaturatingMath::Add(data->Attempt(), 1));
}

void GameCore::LevelWin() {
    ZelkoGen::LevelCompleted();
    HapticManager::HapticLevelPassed();
    // Must happen before NextLevel, which picks the template from the saved number.
    if (GameData* data = GameData::Instance()) data->SetLevel(SaturatingMath::Add(data->Level(), 1));
}

void GameCore::LevelLose() {
    ZelkoGen::LevelFailed();
    HapticManager::HapticGameOver();
}

void GameCore::DestroyLevel() {
    if (engine::SceneObject* root = levelRoot_.get()) engine::Destroy(*root);
    // Both references are dropped at once, so levelRoot() and Level give null until a new level is
    // built.
    levelRoot_.Reset();
    Level.Reset();
}

void GameCore::NextLevel() {
    // The old level goes first, because loading overwrites levelRoot_, the reference needed to
    // destroy it.
    DestroyLevel();
    LoadLevel();
    HapticManager::HapticLevelPassed();
}

// The stored number has already moved on a win and stays on a loss: a restart rebuilds it.
void GameCore::RestartLevel() { NextLevel(); }

// With a count of 5, level 5 stays 5, level 6 wraps to 1 and level 12 gives 11 mod 5 + 1 = 2.
int GameCore::GetFull(int level, int count) {
    if (count <= 0) return 1;
    if (level <= count) return level;
    return (level - 1) % count + 1;
}

// Gamma moves within 1 to 3 and stops at the ends instead of wrapping.
int GameCore::CheatNextGamma() { return colorGamma_ = std::min(colorGamma_ + 1, 3); }
int GameCore::CheatPreviousGamma() { return colorGamma_ = std::max(colorGamma_ - 1, 1); }

void GameCore::CheatNextLevel() {
    // Advances the saved number as a win does, but reports no completed level.
    if (GameData* data = GameData::Instance()) data->SetLevel(SaturatingMath::Add(data->Level(), 1));
    NextLevel();
}

void GameCore::CheatPreviousLevel() {
    if (GameData* data = GameData::Instance()) {
        data->SetLevel(SaturatingMath::Subtract(data->Level(), 1));
        // From level 1 the subtraction stores 0, which is replaced by 1 before the level loads.
        if (data->Level() <= 0) data->SetLevel(1);
    }
    NextLevel();
}

// The built level, the loading flag and the gamma are runtime state and are not registered.
ENGINE_COMPONENT(GameCore, engine::Component) {
    t.Field("Camera", &GameCore::Camera);
    t.Field("levelsData", &GameCore::levelsData);
    t.Field("DebugLevel", &GameCore::DebugLevel);
    t.Field("debugLevelNumber", &GameCore::debugLevelNumber);
    t.Field("gameplayConfig", &GameCore::gameplayConfig);
    t.Field("upgradeData", &GameCore::upgradeData);
    t.Field("gradeHandler", &GameCore::gradeHandler);
    t.Field("UseClickhandle", &GameCore::UseClickhandle);
}
