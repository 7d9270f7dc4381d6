#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "../../support/TempDir.h"
#include "../scene/SceneTestUtil.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderGroup.h"
#include "engine/render/internal/MeshParts.h"
#include "engine/render/internal/RenderQueue.h"

namespace {

using engine::PrimitiveMesh;
using engine::RenderProgram;

class MeshPartsTest : public ::testing::Test, public SceneFixture {
protected:
    TempDir dir{"horde-mesh-parts-test"};
    engine::SceneObject& cameraObject = scene.CreateObject("Camera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    engine::RenderQueue queue;

    void SetUp() override {
        engine::Screen::Set(540, 960);
        cameraObject.SetPosition({0.f, 2.f, -20.f});
        engine::Assets::SetRoot(dir);
        engine::Assets::Clear();
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    engine::SceneObject* Load(const std::string& text) {
        Write("figure.json", text);
        const auto* tmpl = engine::Assets::Get<engine::Template>("figure.json");
        return tmpl ? engine::Instantiate(*tmpl) : nullptr;
    }
    void Build() { queue.Build(scene, camera, camera.aspect()); }
};

// The same pose authored twice under a turned, scaled bone: as a child object holding a renderer
// and as the bone's part. The part must land on the renderer's instance to the bit.
TEST_F(MeshPartsTest, APartDrawsExactlyWhereAChildRendererWithTheSameTransformDrew) {
    struct Case {
        const char* pose;
        PrimitiveMesh mesh;
        bool mirrored;
    } cases[] = {
        {R"("position":[0.13,-0.41,0.07],"rotation":[12.5,-33,71],"scale":[0.31,0.17,0.23])", PrimitiveMesh::Box,
         false},
        {R"("position":[-0.2,0.3,0.01],"scale":0.37)", PrimitiveMesh::Sphere, false},
        {R"("rotation":[0,0,5],"scale":[-0.3,0.2,0.1])", PrimitiveMesh::Capsule, true},
        {"", PrimitiveMesh::Box, false},
    };
    for (const Case& c : cases) {
        const std::string mesh = c.mesh == PrimitiveMesh::Box      ? "Box"
                                 : c.mesh == PrimitiveMesh::Sphere ? "Sphere"
                                                                   : "Capsule";
        const std::string pose = *c.pose ? std::string(",") + c.pose : "";
        const std::string look = R"("mesh":")" + mesh + R"(","color":[0.3,0.6,0.2])";
        engine::SceneObject* figure = Load(
            R"({"type":"Template","root":{"name":"Figure","position":[0.7,0.2,0.3],"rotation":[3,40,-7],"scale":1.3,
              "children":[{"name":"Bone","position":[0.1,1.1,0],"rotation":[-20,5,33],"scale":[1,0.9,1.1],
                "components":[{"type":"MeshParts","parts":[{)" +
            look + pose + R"(}]}],
                "children":[{"name":"Child")" +
            pose + R"(,"components":[{"type":"MeshRenderer",)" + look + R"(}]}]}]}})");
        ASSERT_NE(figure, nullptr) << c.pose;
        figure->Find("Bone")->SetLocalRotation(glm::quat(glm::vec3(0.3f, -0.2f, 0.9f)));  // a pose of a clip
        Build();
        const auto& batch = queue.BatchFor(c.mesh, RenderProgram::Lit, false, c.mirrored);
        ASSERT_EQ(batch.instances.size(), 2u) << c.pose;
        EXPECT_EQ(std::memcmp(&batch.instances[0], &batch.instances[1], sizeof(engine::InstanceData)), 0) << c.pose;
        scene.Destroy(*figure);
        scene.EndFrame();
        engine::Assets::Clear();
    }
}

TEST_F(MeshPartsTest, PartsDrawOnlyWhileEnabledOnAnActiveBoneAndCullWithTheirGroup) {
    engine::SceneObject* figure = Load(R"({"type":"Template","root":{"name":"Figure",
        "components":[{"type":"RenderGroup","center":[0,1,0],"radius":1.5}],
        "children":[{"name":"Bone","position":[0,1,0],"components":[{"type":"MeshParts","parts":[
          {"mesh":"Box","scale":0.2},{"mesh":"Box","position":[0,0.3,0],"scale":0.1},
          {"mesh":"Sphere","position":[-500,0,0],"castShadow":true}]}]}]}})");
    ASSERT_NE(figure, nullptr);
    auto& parts = *figure->Find("Bone")->GetComponent<engine::MeshParts>();
    auto& group = *figure->GetComponent<engine::RenderGroup>();
    const auto& boxes = queue.BatchFor(PrimitiveMesh::Box, RenderProgram::Lit, false);
    const auto& discs = queue.BatchFor(PrimitiveMesh::Quad, RenderProgram::Disc, true);

    Build();
    EXPECT_EQ(boxes.instances.size(), 2u) << "in view: each part by its own sphere";
    EXPECT_EQ(queue.culledCount(), 1) << "the one astray, left of the picture";

    figure->SetPosition({500.f, 0.f, 0.f});  // the astray sphere is in view, the group is not
    Build();
    EXPECT_EQ(queue.instanceCount(), 0);
    EXPECT_EQ(queue.culledCount(), 3) << "all three with one test";

    group.SetEnabled(false);  // a ragdoll: each part by its own sphere again
    Build();
    ASSERT_EQ(queue.BatchFor(PrimitiveMesh::Sphere, RenderProgram::Lit, false).instances.size(), 1u);
    EXPECT_EQ(discs.instances.size(), 1u) << "its shadow";

    parts.SetEnabled(false);
    Build();
    EXPECT_EQ(queue.instanceCount(), 0);
    parts.SetEnabled(true);
    parts.object().SetActive(false);
    Build();
    EXPECT_EQ(queue.instanceCount(), 0);
    parts.object().SetActive(true);
    Build();
    EXPECT_EQ(queue.instanceCount(), 2) << "the sphere and its shadow";
}

TEST_F(MeshPartsTest, BonesAuthoredAlikeShareOneListAndOthersKeepTheirOwn) {
    const std::string figure = R"({"type":"Template","root":{"name":"Figure","children":[
        {"name":"A","components":[{"type":"MeshParts","parts":[{"mesh":"Box","scale":0.2},{"mesh":"Sphere"}]}]},
        {"name":"B","components":[{"type":"MeshParts","parts":[{"mesh":"Box","scale":0.2},{"mesh":"Sphere"}]}]},
        {"name":"C","components":[{"type":"MeshParts","parts":[{"mesh":"Box","scale":0.2},{"mesh":"Sphere",
          "color":[1,1,1,0.999]}]}]}]}})";
    engine::SceneObject* first = Load(figure);
    engine::SceneObject* second = engine::Instantiate(*engine::Assets::Get<engine::Template>("figure.json"));
    ASSERT_TRUE(first && second);
    auto parts = [](engine::SceneObject* o, const char* bone) {
        return o->Find(bone)->GetComponent<engine::MeshParts>()->parts();
    };
    ASSERT_EQ(parts(first, "A").size(), 2u);
    EXPECT_EQ(parts(first, "A").data(), parts(second, "A").data()) << "the same bone of two instances";
    EXPECT_EQ(parts(first, "A").data(), parts(first, "B").data()) << "two bones authored alike";
    EXPECT_NE(parts(first, "A").data(), parts(first, "C").data()) << "one colour apart";
    EXPECT_EQ(parts(first, "C")[1].color.a, 0.999f);
}

TEST_F(MeshPartsTest, ABadPartNamesTheFileAndTheField) {
    struct Case {
        const char* part;
        const char* message;
    } cases[] = {
        {R"({"mesh":"Teapot"})", "figure.json: /root/components/0/parts/0/mesh: expected one of Box, Cylinder"},
        {R"({"material":"missing.json"})",
         "figure.json: /root/components/0/parts/0/material: expected a loadable asset"},
        {R"({"scale":"big"})", "figure.json: /root/components/0/parts/0/scale: expected an array of 3 numbers"},
        {R"({"colour":[1,0,0]})", "figure.json: /root/components/0/parts/0/colour: expected a field of MeshPartDef"},
    };
    for (const Case& c : cases) {
        engine::Assets::Clear();
        Write("figure.json", std::string(R"({"type":"Template","root":{"components":[{"type":"MeshParts","parts":[)") +
                                 c.part + "]}]}}");
        engine::LoadContext ctx{"figure.json"};
        EXPECT_EQ(engine::Assets::Load("figure.json", ctx), nullptr) << c.part;
        bool found = false;
        for (const auto& e : ctx.errors()) found |= e.find(c.message) != std::string::npos;
        EXPECT_TRUE(found) << (ctx.errors().empty() ? "no error" : ctx.errors()[0]) << "\nwanted: " << c.message;
    }
}

}  // namespace
