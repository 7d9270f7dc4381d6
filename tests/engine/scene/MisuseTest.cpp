/*
 * Drives the engine's own precondition checks: bad calls on a live scene are logged and ignored,
 * while asking for a scene with no runtime ends the process.
 */
#include <gtest/gtest.h>

#include "SceneTestUtil.h"
#include "engine/core/Log.h"

// Calls only a bug of ours makes: each is refused with a "check failed" line and changes nothing.
TEST(SceneMisuse, IsRefusedLoudlyAndChangesNothing) {
    SceneFixture f;
    engine::SceneObject& parent = f.scene.CreateObject("Parent");
    engine::SceneObject& child = f.scene.CreateObject("Child", &parent);
    Tracer& tracer = child.AddComponent<Tracer>(f.trace, "t");
    Tracer loose(f.trace, "loose");  // on no object
    engine::Log::SetEcho(false);
    engine::LogCapture log;

    // Neither object is its own new parent here, yet the logged check is the same as for the
    // self-parent below, so the check also covers the ancestors of the new parent.
    parent.SetParent(&child, false);
    parent.SetParent(&parent, false);
    tracer.StartRoutine(engine::Routine{});
    loose.SetEnabled(false);

    engine::Log::SetEcho(true);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_EQ(f.scene.RoutineCount(), 0u);
    // The count is asserted first because the lines below index into the captured log.
    ASSERT_EQ(log.lines().size(), 4u);
    EXPECT_NE(log.lines()[0].find("check failed: p != this"), std::string::npos);
    EXPECT_NE(log.lines()[1].find("check failed: p != this"), std::string::npos);
    EXPECT_NE(log.lines()[2].find("check failed: h"), std::string::npos);
    EXPECT_NE(log.lines()[3].find("check failed: object_"), std::string::npos);
}

TEST(SceneMisuse, AskingForTheCurrentSceneWhenThereIsNoneAborts) {
    // This style runs the dying statement in a freshly started copy of the test program.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_FALSE(engine::Runtime::HasCurrent());
    EXPECT_DEATH(engine::Scene::Current(), "assertion failed: HasCurrent\\(\\)");
}
