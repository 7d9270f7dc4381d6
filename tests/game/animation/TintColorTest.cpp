/*
 * Runs one flash through two routes, a renderer's own material and a render group's tint, and
 * compares the colours bit by bit after every frame. The comparison depends on both records
 * getting the same values from Flash and being started in the same frame. A second test writes
 * small templates into a temporary asset root and checks that a Group value that cannot be
 * resolved fails the load with a message naming the file and the field.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "../../engine/scene/SceneTestUtil.h"
#include "../../support/TempDir.h"
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderGroup.h"
#include "game/animation/DOMaterialColor.h"
#include "game/animation/DOTintColor.h"

namespace {

class TintColorTest : public ::testing::Test, public SceneFixture {
protected:
    TintColorTest() : SceneFixture(engine::Modules::Tweens) {}

    // A template because the two record types are filled through the same field names. Both must
    // get identical values, or the frame-by-frame comparison means nothing.
    template <class Record>
    static void Flash(Record& record) {
        record.StartValue = engine::Color::White();
        // Red stays at 1 while green and blue fall to 0.29, so a green value below 1 marks a frame
        // in which the flash is visible.
        record.EndValue = {1.f, 0.29f, 0.29f, 1.f};
        record.time = 0.07f;
        record.DoAnimationSettings.playBackwards = true;
    }
};

// The tint a character's tinted parts draw must be, every frame, the colour the material record
// gave a part's own material instance: none before the first flash, then the same bits.
TEST_F(TintColorTest, TheTintIsWhatAMaterialRecordGaveItsRendererEveryFrame) {
    auto& part = scene.CreateObject("Part");
    auto& renderer = part.AddComponent<engine::MeshRenderer>();
    auto& material = part.AddComponent<DOMaterialColor>();
    auto& model = scene.CreateObject("Model");
    auto& group = model.AddComponent<engine::RenderGroup>();
    auto& tint = model.AddComponent<DOTintColor>();
    Flash(material);
    Flash(tint);
    EXPECT_EQ(group.tint(), nullptr);

    // Counts visibly red frames, so the test cannot pass with two colours that agree only because
    // both stayed white.
    int reddened = 0;
    auto compare = [&](int frame) {
        // A failed ASSERT here leaves only the lambda, not the test, so later frames are still
        // compared. Tint and material instance must appear in the same frame.
        ASSERT_EQ(group.tint() != nullptr, renderer.hasMaterialInstance()) << frame;
        if (!group.tint()) return;
        const engine::Color& drawn = renderer.drawnMaterial()->color;
        // Compares bytes, with no tolerance, so even a rounding difference between the two routes
        // fails.
        EXPECT_EQ(std::memcmp(group.tint(), &drawn, sizeof(drawn)), 0) << frame;
        reddened += drawn.g < 1.f;
    };
    // The flashes get 40, 5 and 40 frames of 0.01 s. Five frames are 0.05 s, less than the 0.07 s
    // set as time, so the third play starts from colours still on their way to the end value.
    for (int flash = 0; flash < 3; ++flash) {
        material.PlayAnim();
        tint.PlayAnim();
        // the third flash cuts the second short
        for (int frame = 0; frame < (flash == 1 ? 5 : 40); ++frame) {
            Frames(1, 0.01f);
            compare(frame);
        }
    }
    EXPECT_GT(reddened, 10);
    const engine::Color white = engine::Color::White();
    // After 40 frames the tint must equal white exactly, not just closely. It is still set at this
    // point: a finished flash leaves a white tint, not a null one.
    EXPECT_EQ(std::memcmp(group.tint(), &white, sizeof(white)), 0) << "back to its start";
}

TEST_F(TintColorTest, ABadTintTargetNamesTheFileAndTheField) {
    TempDir dir{"horde-tint-color-test"};
    engine::Assets::SetRoot(dir);
    engine::Assets::Clear();
    struct Case {
        const char* group;
        const char* message;
    } cases[] = {
        {R"("Nowhere")", "figure.json: /root/components/0/Group: expected \"Nowhere\" to name an object below"},
        {R"("Child")",
         "figure.json: /root/components/0/Group: expected \"Child\" to name an object below the "
         "template root with the referenced component"},
        {"7", "figure.json: /root/components/0/Group: expected an object path (a string) or null"},
    };
    for (const Case& c : cases) {
        // Every case reuses the name figure.json, so whatever was loaded under it before is
        // dropped first.
        engine::Assets::Clear();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Load reads it. The group text goes in as raw JSON: it carries its own
        // quotes, and 7 stays a number.
        std::ofstream(dir / "figure.json") << R"({"type":"Template","root":{"name":"Figure",
            "components":[{"type":"DOTintColor","Group":)"
                                           << c.group << R"(}],"children":[{"name":"Child"}]}})";
        engine::LoadContext ctx{"figure.json"};
        EXPECT_EQ(engine::Assets::Load("figure.json", ctx), nullptr) << c.group;
        bool found = false;
        // Searches all errors for a substring, so the message may come at any place in the list
        // and may go on after the expected text.
        for (const auto& e : ctx.errors()) found |= e.find(c.message) != std::string::npos;
        EXPECT_TRUE(found) << (ctx.errors().empty() ? "no error" : ctx.errors()[0]) << "\nwanted: " << c.message;
    }
}

}  // namespace
