/*
 * Covers how a level puts its floors in order and finds things on them. Platforms of one floor are
 * lowered to a common surface, floors are numbered from the bottom up, and objects on a floor
 * receive its number. On top of that come the lookups for the nearest floor, a floor by number and
 * the nearest ladder. The floor lookups need initialised and numbered floors, so those tests call
 * Prepare after building; the ladder lookup works on the list alone.
 */
#include <gtest/gtest.h>

#include "WorldTestUtil.h"
#include "game/world/InteractiveObjects.h"
#include "game/world/Ladder.h"

namespace {

// A minimal interactive object that is there to receive a floor number; what its override answers
// plays no part in these tests.
class Marker : public InteractiveObjects {
public:
    bool IsHaveZombies() const override { return false; }
};

struct FloorTest : ::testing::Test, SceneFixture {
    LevelBuilder build{scene};

    // Floors initialised and numbered the way the level does it.
    void Prepare() {
        // The floors are collected in hierarchy order. That order settles ties in the numbering
        // and also affects the search for the nearest floor.
        std::vector<Floor*> floors;
        build.root.GetComponentsInChildren(floors);
        build.level.Floors.assign(floors.begin(), floors.end());
        // Every floor is initialised before any is numbered, since Init settles the surface height
        // and the numbers depend on the heights of all floors.
        for (Floor* f : floors) f->Init();
        build.level.NumerateFloors();
    }
};

TEST_F(FloorTest, PlatformsAlignDownToTheLowestSurface) {
    engine::SceneObject& f = scene.CreateObject("Floor", &build.root);
    Floor& floor = f.AddComponent<Floor>();
    Platform& a = build.AddPlatform(f, 2.0f);
    Platform& b = build.AddPlatform(f, 2.3f);
    Platform& c = build.AddPlatform(f, 1.9f);
    floor.Init();
    // The lowest surface wins, and the others move down by their difference: 1.9 - 2.0 = -0.1 and
    // 1.9 - 2.3 = -0.4. The lowest platform stays where it is.
    EXPECT_FLOAT_EQ(floor.SurfacePosition(), 1.9f);
    EXPECT_NEAR(a.object().position().y, -0.1f, 1e-5f);
    EXPECT_NEAR(b.object().position().y, -0.4f, 1e-5f);
    EXPECT_NEAR(c.object().position().y, 0.f, 1e-5f);
    for (Platform* p : {&a, &b, &c}) EXPECT_NEAR(p->SurfacePosition(), 1.9f, 1e-5f);
}

TEST_F(FloorTest, FloorsAreNumberedBottomUpWithHierarchyOrderOnTies) {
    Floor& top = build.AddFloor(10.f);
    Floor& bottom = build.AddFloor(0.f);
    Floor& middle = build.AddFloor(5.f);
    // Same height as the floor before it. The earlier one gets 2 and the later one 3, so the
    // ordering must be stable.
    Floor& sameAsMiddle = build.AddFloor(5.f);
    Prepare();
    EXPECT_EQ(top.FloorNumber, 4);
    EXPECT_EQ(bottom.FloorNumber, 1);
    EXPECT_EQ(middle.FloorNumber, 2);
    EXPECT_EQ(sameAsMiddle.FloorNumber, 3);
}

TEST_F(FloorTest, InteractiveObjectsGetTheirFloorsNumberAfterEveryFloorExists) {
    build.AddFloor(0.f);
    build.AddFloor(4.f);
    Floor& third = build.AddFloor(8.f);
    // Sits under the third floor, whose number is known only after all floors have been compared.
    Marker& marker = scene.CreateObject("Wall", &third.object()).AddComponent<Marker>();
    Prepare();
    EXPECT_FLOAT_EQ(marker.FloorNumber, 3.f);
}

TEST_F(FloorTest, NearestFloorFollowsTheChosenFloorsSurface) {
    build.AddFloor(0.f, "F0");
    build.AddFloor(5.f, "F5");
    build.AddFloor(10.f, "F10");
    Prepare();
    struct Case {
        float height;
        const char* floor;
    };
    // At 7 the distances are 2 to F5 and 3 to F10, and at 8 it is the other way round. At 2.5 F0
    // and F5 are equally far and the earlier floor is kept. Heights beyond either end give the
    // outermost floor.
    for (const Case& c : {Case{7.f, "F5"}, Case{8.f, "F10"}, Case{-1.f, "F0"}, Case{2.5f, "F0"}, Case{100.f, "F10"}}) {
        TestCharacter& ch = build.AddCharacter({0.f, c.height, 0.f});
        EXPECT_EQ(build.level.GetNearestFloor(ch)->object().name(), c.floor) << "height " << c.height;
    }
}

TEST_F(FloorTest, NearestFloorIsLockedOnceTheChosenFloorIsAboveTheCharacter) {
    // Authored top to bottom: the first floor is above the character, so it is kept.
    build.AddFloor(10.f, "F10");
    build.AddFloor(0.f, "F0");
    Prepare();
    // F0 is one unit away and F10 nine, yet F10 is returned: once the chosen floor lies above the
    // character, nearer ones no longer replace it. The result thus depends on the order of the
    // floors.
    EXPECT_EQ(build.level.GetNearestFloor(build.AddCharacter({0.f, 1.f, 0.f}))->object().name(), "F10");
}

TEST_F(FloorTest, FloorForNumberClampsAndMatchesWholeNumbersOnly) {
    for (float h : {0.f, 4.f, 8.f, 12.f}) build.AddFloor(h);
    Prepare();
    Level& level = build.level;
    // Numbers outside the range are clamped to 1 and 4 before the search.
    EXPECT_EQ(level.GetFloorForNumber(0.f)->FloorNumber, 1);
    EXPECT_EQ(level.GetFloorForNumber(99.f)->FloorNumber, 4);
    EXPECT_EQ(level.GetFloorForNumber(3.f)->FloorNumber, 3);
    // Inside the range but equal to no floor's number, so the result is null and callers must be
    // ready for it.
    EXPECT_EQ(level.GetFloorForNumber(2.5f), nullptr);
}

TEST_F(FloorTest, NearestLadderPrefersTheLaterOneOnEqualDistance) {
    Floor& floor = build.AddFloor(0.f);
    engine::SceneObject& first = scene.CreateObject("First", &floor.object());
    first.AddComponent<Ladder>();
    first.SetPosition({-2.f, 0.f, 0.f});
    engine::SceneObject& second = scene.CreateObject("Second", &floor.object());
    second.AddComponent<Ladder>();
    second.SetPosition({2.f, 0.f, 0.f});
    // Filled by hand because this test does not initialise the floor. The order of the list
    // decides between equally near ladders.
    floor.Ladders = {first.GetComponent<Ladder>(), second.GetComponent<Ladder>()};
    engine::SceneObject& probe = scene.CreateObject("Probe");
    // The probe stands at 0 with both ladders two units away, and the later one wins; the search
    // for the nearest floor keeps the earlier one on a tie.
    EXPECT_EQ(floor.GetNearestLadder(probe), second.GetComponent<Ladder>());
    probe.SetPosition({-1.f, 0.f, 0.f});
    EXPECT_EQ(floor.GetNearestLadder(probe), first.GetComponent<Ladder>());
    // Without ladders the result is null.
    floor.Ladders.clear();
    EXPECT_EQ(floor.GetNearestLadder(probe), nullptr);
}

}  // namespace
