#pragma once
#include <fstream>
#include <string>
#include <string_view>

#include "GameUiFixture.h"
#include "core/GameData.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/services/EventLog.h"
#include "engine/ui/Joystick.h"

// The whole game from the shipped start-up scene, with its levels, physics and animation, an
// event log of its own, and a player's hands: taps on widgets by name and the stick.
class ShippedGameTest : public GameUiTest {
protected:
    std::filesystem::path events;

    ShippedGameTest()
        : GameUiTest(engine::Modules::Ui | engine::Modules::Physics | engine::Modules::Animation |
                     engine::Modules::Tweens) {
        events = dir / "events.jsonl";
        engine::Assets::Clear();
        EXPECT_NE(engine::PhysicsSettings::LoadDefault(), nullptr);
        EXPECT_TRUE(engine::EventLog::Open(events));
    }
    ~ShippedGameTest() override { engine::EventLog::Close(); }

    void StartShippedGame() {
        const auto* startup = engine::Assets::Get<engine::Template>("templates/startup.json");
        ASSERT_NE(startup, nullptr);
        ASSERT_NE(engine::Instantiate(*startup), nullptr) << ::testing::PrintToString(log.lines());
        gameUI = GameUI::Instance();
        ASSERT_NE(gameUI, nullptr);
        ui = &gameUI->object();
        data = GameData::Instance();
        core = GameCore::Instance();
    }
    // Pressed in one frame, released (a click) in the next, as a player taps.
    void Tap(const char* name) {
        ASSERT_TRUE(engine::UiSystem::PressByName(name)) << "no active widget " << name;
        Frames(2);
    }
    void Walk(glm::vec2 axes) {
        if (engine::Joystick* stick = gameUI ? gameUI->joystick.get() : nullptr) stick->SetAxes(axes);
    }
    // Frames walking with the stick held, until done() or the time is up; false when time ran out.
    template <class Done>
    bool WalkUntil(glm::vec2 axes, float seconds, Done done) {
        for (int frame = 0; frame < int(seconds * 60.f); ++frame) {
            if (done()) return true;
            Walk(axes);
            Frames(1);
        }
        return done();
    }
    // Lines of the event log of one kind so far.
    int Count(std::string_view kind) const {
        std::ifstream in(events);
        const std::string tag = "\"kind\":\"" + std::string(kind) + "\"";
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.find(tag) != std::string::npos;
        return n;
    }
};
