#include <gtest/gtest.h>

#include "CharacterScene.h"
#include "engine/assets/Template.h"
#include "engine/tween/Tweens.h"

namespace {

// The player steered by the stick at the shipped pipe, whose lower end stands at x = 3 on the
// ground floor and whose upper end lets riders out at x = 1.3 on the floor above.
struct PipeRider : CharacterScene {
    engine::Joystick& stick;
    Player& player;
    int rides = 0;
    bool wasOnPipe = false;

    PipeRider()
        : CharacterScene(engine::Modules::Physics | engine::Modules::Tweens), stick(AddUI()),
          player(AddPlayer({0.f, 0.f, 0.f})) {
        AddFloor(0.f);
        AddFloor(4.f);
        engine::Instantiate(*engine::Assets::Get<engine::Template>("templates/world/pipe.json"), &root)
            ->SetPosition({3.f, 0.f, 0.f});
        Start();
    }
    // Holds the stick for a while, counting the rides that start.
    void Hold(float x, float seconds) {
        stick.SetAxes({x, 0.f});
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            Frames(1);
            if (player.IsOnPipe() && !wasOnPipe) ++rides;
            wasOnPipe = player.IsOnPipe();
        }
    }
    // Holds the stick until the ride under way has ended.
    void RideOut(float x) {
        stick.SetAxes({x, 0.f});
        for (int i = 0; i < 600 && (!wasOnPipe || player.IsOnPipe()); ++i) {
            Frames(1);
            if (player.IsOnPipe() && !wasOnPipe) ++rides;
            if (!player.IsOnPipe() && wasOnPipe) break;
            wasOnPipe = player.IsOnPipe();
        }
        wasOnPipe = player.IsOnPipe();
    }
    float X() const { return player.object().position().x; }
    float Y() const { return player.object().position().y; }
};

TEST(PipeRiderTest, HoldingTheStickRidesOnceAndWalkingOffOrLettingGoOpensTheEndAgain) {
    PipeRider s;
    s.Hold(1.f, 3.5f);  // into the lower end, out above facing left, and on holding right
    EXPECT_EQ(s.rides, 1) << "came out and walked straight back in";
    EXPECT_NEAR(s.Y(), 4.f, 1e-3f);
    EXPECT_GT(s.X(), 6.f) << "walked on through the mouth it came out of";

    s.Hold(-1.f, 1.5f);  // it walked off the end: coming back, it goes in
    EXPECT_EQ(s.rides, 2);
    s.RideOut(-1.f);
    EXPECT_NEAR(s.Y(), 0.f, 1e-3f);
    EXPECT_NEAR(s.X(), 1.3f, 1e-3f) << "just out of the lower end";

    s.Hold(0.f, 0.1f);  // letting go opens the end at once
    s.Hold(1.f, 0.5f);
    EXPECT_EQ(s.rides, 3);
}

}  // namespace
