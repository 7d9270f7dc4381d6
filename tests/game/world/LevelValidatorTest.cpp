/*
 * Builds small level templates as JSON text, writes them to a temporary folder and loads them to
 * see which errors or warnings they raise. Static helpers return the text of a floor, ladder or
 * pipe, and Load wraps it in a root that carries a Level. The tests separate flaws that only warn
 * and still give a template from those that raise errors and give none. Paths inside the JSON
 * start below the level root, whereas messages name objects with "Level/" in front.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../engine/scene/SceneTestUtil.h"
#include "../../support/TempDir.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"

namespace {

// Level templates written to a scratch asset folder and loaded the way the game loads them.
class LevelValidatorTest : public ::testing::Test, public SceneFixture {
protected:
    TempDir dir{"horde-level-validator"};
    void SetUp() override {
        // The asset root and cache are static and outlive the fixture. Clearing them keeps assets
        // loaded by earlier tests out of this one, and TearDown puts the root back for later
        // tests.
        engine::Assets::SetRoot(dir);
        engine::Assets::Clear();
    }
    void TearDown() override {
        engine::Assets::SetRoot(HORDE_ASSETS_DIR);
        engine::Assets::Clear();
    }
    // The load errors (or warnings) of a level whose root holds the given children.
    std::vector<std::string> Load(const std::string& name, const std::string& children, bool warnings = false) {
        // The stream is a temporary that is destroyed at the end of this statement, so the file is
        // flushed and closed before Assets::Load reads it.
        std::ofstream(dir / name) << R"({"type":"Template","root":{"name":"Level","components":[{"type":"Level"}],
            "children":[)" + children + "]}}";
        engine::LoadContext ctx{name};
        engine::Assets::Load(name, ctx);
        return warnings ? ctx.warnings() : ctx.errors();
    }
    // Extra children follow the platform after a comma, which is added only when there are some,
    // since JSON allows no trailing comma.
    static std::string Floor(const std::string& name, float y, const std::string& children = "") {
        return R"({"name":")" + name + R"(","position":[0,)" + std::to_string(y) +
               R"(,0],"components":[{"type":"Floor"}],"children":[{"name":"Platform","components":[{"type":"Platform"}],
               "children":[{"name":"Surface","components":[{"type":"SurfacePosition"}]}]})" +
               (children.empty() ? "" : "," + children) + "]}";
    }
    // References name objects from the level root: at is the ladder's own path.
    static std::string Ladder(const std::string& at, float top, bool withTrigger = true) {
        // The bottom border stays at height 0, so top alone decides the shape: 4 is a proper
        // ladder, 0 a flat one and -1 one that is upside down.
        return R"({"name":"Ladder","components":[{"type":"Ladder","_topBorder":")" + at + R"(/Top","_bottomBorder":")" +
               at + R"(/Bottom"}],
            "children":[{"name":"Bottom","components":[{"type":"LadderBottomBorder"}]},
                        {"name":"Top","position":[0,)" +
               std::to_string(top) + R"(,0],"components":[{"type":"LadderTopBorder"}]})" +
               (withTrigger ? R"(,{"name":"Trigger","components":[{"type":"LadderTrigger"}]})" : "") + "]}";
    }
    // Without withDown only the reference is left out; the Down object is still there, so the
    // error concerns the unset field. The paths fit a pipe placed directly under the level root.
    static std::string Pipe(bool withDown) {
        return R"({"name":"Pipe","components":[{"type":"Pipe","upTrigger":"Pipe/Up",)" +
               std::string(withDown ? R"("downTrigger":"Pipe/Down",)" : "") +
               R"("PipeAnimation":"Pipe/Body"}],"children":[{"name":"Body","components":[{"type":"PipeAnimation"}]},
               {"name":"Up","components":[{"type":"PipeTrigger","ExitPosition":"Pipe/Up"}]},
               {"name":"Down","components":[{"type":"PipeTrigger","ExitPosition":"Pipe/Down"}]}]})";
    }
    // A level's children and what its message must say.
    struct LevelCase {
        const char* file;
        std::string children;
        const char* mentions;
    };
    // Both texts must occur in the same message; a file name in one and the wanted text in another
    // do not count.
    static bool Mentions(const std::vector<std::string>& errors, const std::string& file, const std::string& text) {
        for (const auto& e : errors)
            if (e.find(file) != std::string::npos && e.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(LevelValidatorTest, AWellFormedLevelLoadsWithoutWarnings) {
    const std::string level =
        Floor("Floor1", 0, Ladder("Floor1/Ladder", 4)) + "," + Floor("Floor2", 4) + "," + Pipe(true);
    EXPECT_TRUE(Load("good.json", level).empty());
    EXPECT_TRUE(Load("good.json", level, true).empty());
}

TEST_F(LevelValidatorTest, WhatALevelSurvivesIsAWarningNamingTheObject) {
    // Floors are expected from low to high. In the last case C at 4 is above A at 0 but follows B
    // at 8, so C is the one named.
    const LevelCase cases[] = {
        {"ladder_no_floor.json", Floor("Floor1", 0) + "," + Ladder("Ladder", 4),
         "\"Level/Ladder\": a Ladder outside every Floor"},
        {"floors_top_down.json", Floor("Upper", 4) + "," + Floor("Lower", 0),
         "\"Level/Lower\": a Floor listed after a higher one"},
        {"floors_middle_low.json", Floor("A", 0) + "," + Floor("B", 8) + "," + Floor("C", 4), "\"Level/C\""},
    };
    for (const LevelCase& c : cases) {
        const auto warnings = Load(c.file, c.children, true);
        EXPECT_TRUE(Mentions(warnings, c.file, c.mentions))
            << c.file << ": " << (warnings.empty() ? "no warning" : warnings[0]);
        // Exactly one warning, so a flaw must not set off a second message about the same level.
        EXPECT_EQ(warnings.size(), 1u) << c.file;
        EXPECT_NE(engine::Assets::Get<engine::Template>(c.file), nullptr) << c.file;
    }
}

TEST_F(LevelValidatorTest, BrokenLevelsAreRejectedNamingFileAndObject) {
    // Each level breaks one rule, so the expected text can be tied to that rule. The flat ladder
    // shows that the top border must be strictly higher, as equal heights are rejected too.
    const LevelCase cases[] = {
        {"no_floor.json", R"({"name":"Ground"})", "\"Level\""},
        {"ladder_upside_down.json", Floor("Floor1", 0, Ladder("Floor1/Ladder", -1)), "\"Level/Floor1/Ladder\""},
        {"ladder_flat.json", Floor("Floor1", 0, Ladder("Floor1/Ladder", 0)), "top border is above its bottom border"},
        {"ladder_no_trigger.json", Floor("Floor1", 0, Ladder("Floor1/Ladder", 4, false)), "LadderTrigger"},
        {"pipe_one_end.json", Floor("Floor1", 0) + "," + Pipe(false), "\"Level/Pipe\": a Pipe with its downTrigger"},
    };
    for (const LevelCase& c : cases) {
        const auto errors = Load(c.file, c.children);
        EXPECT_TRUE(Mentions(errors, c.file, c.mentions))
            << c.file << ": " << (errors.empty() ? "no error" : errors[0]);
        // A rejected level is not available as a template afterwards.
        EXPECT_EQ(engine::Assets::Get<engine::Template>(c.file), nullptr) << c.file;
    }
}

TEST_F(LevelValidatorTest, TemplatesWithoutALevelAreNotLevels) {
    // This ladder has no borders, trigger or floor, and would be rejected if the level rules were
    // applied to it.
    std::ofstream(dir / "piece.json")
        << R"({"type":"Template","root":{"name":"Ladder","components":[{"type":"Ladder"}]}})";
    engine::LoadContext ctx{"piece.json"};
    EXPECT_NE(engine::Assets::Load("piece.json", ctx), nullptr);
    EXPECT_TRUE(ctx.ok());
}

}  // namespace
