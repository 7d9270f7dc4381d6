#pragma once
#include <string>

#include "../core/CoreFixture.h"
#include "../world/WorldTestUtil.h"
#include "enemies/Enemy.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/GameUI.h"

// The start-up singletons with the authored UI (assets ui/game_ui.json) between GradeHandler and
// GameCore, as in the start-up template; a runtime that runs the UI system on a 1080x1920 screen
// and the tweens.
class GameUiTest : public CoreFixture {
protected:
    engine::SceneObject* ui = nullptr;
    GameUI* gameUI = nullptr;

    explicit GameUiTest(uint32_t modules = engine::Modules::Ui | engine::Modules::Tweens) : CoreFixture(modules) {
        engine::Assets::SetRoot(HORDE_ASSETS_DIR);
        engine::UiSystem::SetScreenSizeOverride({1080.f, 1920.f});
        runtime.SetInputSources([this] {
            engine::Input::BeginFrame();
            if (pointerPending_) engine::Input::SetPointer(pointerHeld_, pointerAt_);
            pointerPending_ = false;
        });
    }

    // The record written first (a JSON object's members without braces, e.g. "\"money\":50").
    void StartGame(const std::string& record = "", int levelCount = 2) {
        WriteSave("{" + record + "}");
        SetLevelCount(levelCount);
        scene.BeginBuild();
        engine::SceneObject& root = scene.CreateObject("Startup");
        data = &scene.CreateObject("GameData", &root).AddComponent<GameData>();
        grades = &scene.CreateObject("GradeHandler", &root).AddComponent<GradeHandler>();
        ui = engine::Instantiate(*engine::Assets::Get<engine::Template>("ui/game_ui.json"), &root);
        core = &scene.CreateObject("GameCore", &root).AddComponent<GameCore>();
        core->levelsData.asset = &levels;
        core->gameplayConfig.asset = &config;
        core->upgradeData.asset = &upgrades;
        core->gradeHandler.Reset(grades);
        scene.EndBuild(root);
        gameUI = ui->GetComponent<GameUI>();
    }

    // A running level built in code (one floor, one enemy far away), initialised like a loaded one.
    Level& RunLevel() {
        if (!builder_) {
            builder_ = std::make_unique<LevelBuilder>(scene);
            builder_->AddFloor(0.f);
            engine::SceneObject& enemy = scene.CreateObject("Enemy", &builder_->root);
            enemy.SetPosition({40.f, 0.f, 0.f});
            enemy.AddComponent<Enemy>();
        }
        builder_->level.Initialize();
        return builder_->level;
    }

    engine::SceneObject& Find(const std::string& path) {
        engine::SceneObject* o = ui->Find(path);
        if (!o) ADD_FAILURE() << "no UI object " << path;
        return *o;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* c = Find(path).GetComponent<T>();
        if (!c) ADD_FAILURE() << "no component on " << path;
        return *c;
    }
    std::string TextOf(const std::string& path) { return Get<engine::Text>(path).text; }
    void Click(const std::string& path) { Get<engine::Button>(path).onClick.Invoke(); }

    // One frame with the pointer in a state, delivered after the frame's input reset.
    void Pointer(bool held, glm::vec2 at) {
        pointerPending_ = true;
        pointerHeld_ = held;
        pointerAt_ = at;
        Frames(1);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }

private:
    std::unique_ptr<LevelBuilder> builder_;
    bool pointerPending_ = false;
    bool pointerHeld_ = false;
    glm::vec2 pointerAt_{0.f};
};
