/*
 * Gives the start-up tests a game cut off from real data: storage in a temporary folder, a
 * captured log, assets held in memory, and a scene that receives the start-up components. A test
 * sets the level count, writes a save if it needs one and then calls Start, because waking
 * GameCore reads both and builds a level at once. Results are then read back from the save file,
 * the analytics file, the log or the level root.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../engine/scene/SceneTestUtil.h"
#include "../../support/TempDir.h"
#include "core/GameCore.h"
#include "core/GameData.h"
#include "core/GameplayConfig.h"
#include "core/LevelsDataSO.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/HapticsService.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "engine/storage/StoredSettings.h"
#include "upgrades/GradeHandler.h"
#include "upgrades/UpgradeDataSO.h"

// The adjacent literals join into one line of JSON without spaces, so a comparison with the saved
// text depends on key order and number format too.
inline const char* kDefaultRecord =
    R"({"dataVersion":0,"level":1,"questionIndex":0,"questionIndexObstacle":0,"zone":1,"bestScore":0,)"
    R"("attempt":0,"money":0,"sound":true,"music":true,"soundVolume":1.0,"musicVolume":1.0,"vibration":true,)"
    R"("gradesLevel":[1,1,1]})";

// A private storage folder of its own, a ready analytics stand-in, and the start-up singletons
// built in code in their start-up order, with level templates named "Level1".."LevelN". The
// runtime runs the modules asked for, none unless told.
class CoreFixture : public ::testing::Test, public SceneFixture {
protected:
    TempDir dir{"horde-core"};
    engine::LogCapture log;
    UpgradeDataSO upgrades;
    GameplayConfig config;
    LevelsDataSO levels;
    // Owns the templates, while levels only points at them. Holding each by unique_ptr keeps its
    // address fixed when the vector grows.
    std::vector<std::unique_ptr<engine::Template>> templates;
    GameData* data = nullptr;
    GradeHandler* grades = nullptr;
    GameCore* core = nullptr;

    explicit CoreFixture(uint32_t modules = engine::Modules::None) : SceneFixture(modules) {
        // The root is set before analytics is initialised, because AnalyticsLines expects the
        // event file in this folder.
        engine::Storage::SetRoot(dir);
        engine::AnalyticsService::Initialize();
        engine::Log::SetEcho(false);
    }
    ~CoreFixture() override {
        // These settings are static and outlive the fixture, so one left in place would carry over
        // into the next test of the same process.
        engine::Files::SetCrashAfterBytesForTesting(std::nullopt);
        engine::Storage::onWritten = nullptr;
        engine::Log::SetEcho(true);
    }

    std::filesystem::path SavePath() const { return dir / "data" / "USER_DATA.json"; }
    std::string SaveText() const { return engine::Files::ReadAllText(SavePath()).value_or("<missing>"); }
    // Writes the file directly rather than through Storage, so a test can supply a partial or
    // unusual record. Call it before Start, which loads the save.
    void WriteSave(const std::string& text) const {
        std::filesystem::create_directories(SavePath().parent_path());
        std::ofstream(SavePath(), std::ios::binary) << text;
    }
    std::vector<std::string> AnalyticsLines() const {
        std::vector<std::string> lines;
        // If no event has been written the file cannot be opened, the loop does not run and the
        // result is empty.
        std::ifstream in(dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    void SetLevelCount(int count) {
        templates.clear();
        levels.Levels.clear();
        for (int i = 1; i <= count; ++i) {
            auto t = std::make_unique<engine::Template>();
            t->root = engine::json{{"name", "Level" + std::to_string(i)}};
            levels.Levels.push_back(engine::TemplateRef{t.get()});
            templates.push_back(std::move(t));
        }
    }

    // GameData, GradeHandler and GameCore, in that order; GameCore's creation starts the game.
    // configure runs on the built components before any of them wakes.
    template <class Configure>
    void Start(Configure configure) {
        scene.BeginBuild();
        engine::SceneObject& root = scene.CreateObject("Startup");
        data = &scene.CreateObject("GameData", &root).AddComponent<GameData>();
        grades = &scene.CreateObject("GradeHandler", &root).AddComponent<GradeHandler>();
        core = &scene.CreateObject("GameCore", &root).AddComponent<GameCore>();
        // The references must be set before EndBuild wakes the components, since GameCore builds
        // its first level from levelsData as it wakes.
        core->levelsData.asset = &levels;
        core->gameplayConfig.asset = &config;
        core->upgradeData.asset = &upgrades;
        core->gradeHandler.Reset(grades);
        configure();
        scene.EndBuild(root);
    }
    void Start() {
        Start([] {});
    }

    std::string BuiltLevel() const {
        engine::SceneObject* root = core->levelRoot();
        return root ? root->name() : "<none>";
    }
};
