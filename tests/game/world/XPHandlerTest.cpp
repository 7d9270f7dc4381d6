/*
 * Feeds experience into an XPHandler and checks when it reports a level-up, what the bar then
 * holds and which threshold comes next. AddXP returns true on the call that reaches the threshold;
 * the bar restarts at zero and the next entry takes over.
 */
#include <gtest/gtest.h>

#include "../../engine/scene/SceneTestUtil.h"
#include "game/world/XPHandler.h"

namespace {

XPMap Thresholds(std::initializer_list<float> values) {
    XPMap map;
    for (float v : values) map.Map.push_back(XPTileMap{v});
    return map;
}

struct XPHandlerTest : ::testing::Test, SceneFixture {
    XPHandler& handler = scene.CreateObject("Level").AddComponent<XPHandler>();
};

TEST_F(XPHandlerTest, EachThresholdReachedOffersCardsAndRestartsTheBar) {
    handler.Init(Thresholds({200, 300, 500}));
    EXPECT_EQ(XPHandler::Instance(), &handler);
    std::vector<int> levelUps;
    for (int kill = 1; kill <= 10; ++kill)
        if (handler.AddXP(100)) levelUps.push_back(kill);
    // Thresholds 200, 300 and 500 at 100 per kill: two kills, three more, then five more.
    EXPECT_EQ(levelUps, (std::vector<int>{2, 5, 10}));
    EXPECT_FLOAT_EQ(handler.XP(), 0.f);
}

TEST_F(XPHandlerTest, OneDeathLevelsUpOnceAndDropsTheOverflow) {
    handler.Init(Thresholds({200, 300}));
    EXPECT_TRUE(handler.AddXP(250));
    EXPECT_FLOAT_EQ(handler.XP(), 0.f);
    EXPECT_FLOAT_EQ(handler.NextXP(), 300.f);
    handler.EnemyDeath(299);
    EXPECT_FLOAT_EQ(handler.XP(), 299.f);
}

TEST_F(XPHandlerTest, AnExhaustedListOffersNoFurtherCards) {
    handler.Init(Thresholds({100}));
    EXPECT_TRUE(handler.AddXP(100));
    // With the list used up NextXP reads 0, which must not count as a threshold reached: even
    // AddXP(0) stays false while the bar goes on growing.
    EXPECT_FLOAT_EQ(handler.NextXP(), 0.f);
    EXPECT_FALSE(handler.AddXP(1000));
    EXPECT_FALSE(handler.AddXP(0));
    EXPECT_FLOAT_EQ(handler.XP(), 1000.f);
}

TEST_F(XPHandlerTest, EveryLevelStartsFromTheFullListAndAnEmptyBar) {
    const XPMap authored = Thresholds({200, 300});
    handler.Init(authored);
    handler.AddXP(250);
    handler.AddXP(120);
    XPHandler& next = scene.CreateObject("NextLevel").AddComponent<XPHandler>();
    next.Init(authored);
    EXPECT_EQ(XPHandler::Instance(), &next);
    EXPECT_FLOAT_EQ(next.XP(), 0.f);
    EXPECT_FLOAT_EQ(next.NextXP(), 200.f);
    // Init must leave the authored map whole, since the next level starts from it.
    EXPECT_EQ(authored.Map.size(), 2u);
}

}  // namespace
