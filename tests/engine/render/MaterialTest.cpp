/*
 * Checks materials on their way from JSON text on disk, through the asset store, to renderers and
 * the scene's look. A test writes its files into a temporary directory, asks Assets for them by
 * name and compares the parsed values, the load errors or the material a renderer would draw.
 * Assets is used through static calls, so its state outlives a single test and the fixture clears
 * it before and after each one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../support/TempDir.h"
#include "../scene/SceneTestUtil.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/internal/SceneEnvironment.h"

namespace {

using engine::Color;
using engine::Material;

class MaterialTest : public ::testing::Test, public SceneFixture {
protected:
    TempDir dir{"horde-material"};
    void SetUp() override {
        engine::Assets::SetRoot(dir);
        engine::Assets::Clear();
    }
    void TearDown() override { engine::Assets::Clear(); }
    // The stream is a temporary that dies at the end of the statement, which flushes and closes
    // the file before a following Get or Load reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};

TEST_F(MaterialTest, LoadsShaderColourAndNamedProperties) {
    Write("pipe.json", R"({"type":"Material","shader":"Flow","color":"#FF0000",
        "floats":{"_Panner":0.25,"_Tiling":3},"colors":{"_FlowColor":[0,1,0,1]}})");
    const Material* m = engine::Assets::Get<Material>("pipe.json");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->shader, engine::Shader::Flow);
    EXPECT_EQ(m->color, Color(1.f, 0.f, 0.f));
    EXPECT_FLOAT_EQ(m->GetFloat("_Panner"), 0.25f);
    EXPECT_FLOAT_EQ(m->GetFloat(Material::PropertyToID("_Tiling")), 3.f);
    EXPECT_EQ(m->GetColor("_FlowColor"), Color(0.f, 1.f, 0.f));
    EXPECT_EQ(m->GetColor("_Color"), m->color) << "_Color names the main colour";
    EXPECT_FLOAT_EQ(m->GetFloat("_Missing"), 0.f);
    EXPECT_FALSE(m->HasFloat("_Missing"));
}

TEST_F(MaterialTest, BadPropertiesNameFileAndPointer) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type":"Material","floats":{"_Panner":"x"}})", "bad.json: /floats/_Panner: expected a number"},
        {R"({"type":"Material","floats":[1]})", "bad.json: /floats: expected an object"},
        {R"({"type":"Material","colors":{"_Tint":"red"}})", "bad.json: /colors/_Tint"},
        {R"({"type":"Material","shader":"Toon"})", "bad.json: /shader: expected one of Lit, Unlit, Sky, Flow"},
    };
    for (const auto& [json, message] : cases) {
        // The cases reuse one file name, so the store is cleared before the next text is written
        // and loaded.
        engine::Assets::Clear();
        Write("bad.json", json);
        engine::LoadContext ctx{"bad.json"};
        EXPECT_EQ(engine::Assets::Load("bad.json", ctx), nullptr) << json;
        ASSERT_FALSE(ctx.errors().empty()) << json;
        // A substring is enough here: the colour case gives just the file and pointer and leaves
        // the rest of the message open.
        EXPECT_NE(ctx.errors().front().find(message), std::string::npos) << ctx.errors().front();
    }
}

TEST_F(MaterialTest, InstancesBelongToOneRenderer) {
    Write("shared.json", R"({"type":"Material","color":[0.5,0.5,0.5,1],"floats":{"_Panner":1}})");
    Material* shared = engine::Assets::Get<Material>("shared.json");
    auto& a = scene.CreateObject("A").AddComponent<engine::MeshRenderer>();
    auto& b = scene.CreateObject("B").AddComponent<engine::MeshRenderer>();
    a.sharedMaterial.asset = shared;
    b.sharedMaterial.asset = shared;
    // This check has to precede the first call of material(), which gives the renderer its own
    // instance from then on.
    EXPECT_EQ(a.drawnMaterial(), shared) << "shared until asked for its own";
    a.material().SetColor("_Color", Color::Black());
    a.material().SetFloat("_Panner", 4.f);
    EXPECT_FLOAT_EQ(a.material().GetFloat("_Panner"), 4.f);
    EXPECT_NE(a.drawnMaterial(), shared);
    EXPECT_EQ(shared->color, Color(0.5f, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(shared->GetFloat("_Panner"), 1.f) << "the asset is untouched";
    EXPECT_EQ(b.drawnMaterial(), shared);
    // b asks for its instance after a has set 4 on its own, so reading 1 shows that the copy came
    // from the asset and not from a's instance.
    EXPECT_FLOAT_EQ(b.material().GetFloat("_Panner"), 1.f) << "a new instance copies the asset";
}

TEST_F(MaterialTest, SceneEnvironmentInstallsItsLookWhenEnabled) {
    Write("sky.json",
          R"({"type":"Material","shader":"Sky","colors":{"_TopColor":"#0000FF","_BottomColor":"#FFFFFF"}})");
    Write("level.json", R"({"type":"Template","root":{"name":"Level","active":false,"components":[
        {"type":"SceneEnvironment","fogColor":"#102030","fogStartDistance":5,"fogEndDistance":50,"skybox":"sky.json"}]}})");
    auto* tmpl = engine::Assets::Get<engine::Template>("level.json");
    ASSERT_NE(tmpl, nullptr);
    engine::SceneObject* level = engine::Instantiate(*tmpl);
    ASSERT_NE(level, nullptr);
    // The reference is taken once and read again after SetActive, so the test relies on Current()
    // keeping its settings in the same object.
    const engine::RenderSettings& look = engine::RenderSettings::Current();
    EXPECT_EQ(look.skybox, nullptr) << "nothing while inactive";
    level->SetActive(true);
    // Each pair of hex digits is a channel over 255: 0x10 is 16, so red is 16/255, about 0.063.
    EXPECT_EQ(look.fogColor, Color(0x10 / 255.f, 0x20 / 255.f, 0x30 / 255.f));
    EXPECT_FLOAT_EQ(look.fogEndDistance, 50.f);
    EXPECT_EQ(look.SkyTop(), Color(0.f, 0.f, 1.f));
    EXPECT_EQ(look.SkyBottom(), Color::White());
}

}  // namespace
