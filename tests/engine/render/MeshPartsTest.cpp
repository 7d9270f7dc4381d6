/*
 * Checks that the parts of a MeshParts component draw just as separate child renderers would, and
 * that they obey groups, activity and culling. A test writes a figure as a JSON template, loads
 * and instantiates it, builds the render queue for the fixture's camera and reads the resulting
 * batches. Two further tests look at the loading side: part lists shared between bones, and the
 * errors for badly written parts. The queue is a snapshot, so after a change to the scene it must
 * be built again before it is read.
 */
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
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderGroup.h"
#include "engine/render/internal/MeshParts.h"
#include "engine/render/internal/RenderQueue.h"

namespace {

using engine::PrimitiveMesh;
using engine::RenderProgram;

class MeshPartsTest : public ::testing::Test, public SceneFixture {
protected:
    TempDir dir{"horde-mesh-parts-test"};
    // Members are initialised in the order they are declared, so cameraObject has to stand before
    // camera, which is added to it.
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
    // Writes, loads and instantiates a figure, returning null when the template doesn't load. The
    // file name is the same for each call, so a test that loads several texts clears Assets in
    // between.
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
        // True when an odd number of scale axes is negative, as with -0.3 on x alone. Such a
        // transform reverses the winding of the triangles, and its instances are looked up in a
        // batch of their own.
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
        // The comma belongs to the pose, so an empty pose leaves no stray comma in the JSON and
        // tests the default transform.
        const std::string pose = *c.pose ? std::string(",") + c.pose : "";
        // Part and child renderer are given the same look text, so a difference between their
        // instances can't come from the authoring.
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
        // One instance comes from the part and one from the child; they must meet in the same
        // batch, mirrored or not.
        ASSERT_EQ(batch.instances.size(), 2u) << c.pose;
        // The bytes are compared without tolerance, so multiplying the same transforms in another
        // order, with its different rounding, can already fail here.
        EXPECT_EQ(std::memcmp(&batch.instances[0], &batch.instances[1], sizeof(engine::InstanceData)), 0) << c.pose;
        // The old figure has to go before the next case, which again expects exactly two
        // instances. Clear then drops the template, because the next Load writes other text under
        // the same name.
        scene.Destroy(*figure);
        scene.EndFrame();
        engine::Assets::Clear();
    }
}

// A tinted part and a child renderer of the same look under one group: the renderer's material
// instance gets the colour the flash gives the group's tint. Both must draw one instance to the
// bit, in the same batch, before the first flash and after it.
TEST_F(MeshPartsTest, ATintedPartDrawsWhatARendererWithATweenedMaterialInstanceDrew) {
    Write("white.json", R"({"type":"Material","color":"#FFFFFF"})");
    Write("green.json", R"({"type":"Material","color":"#80C040"})");
    Write("glass.json", R"({"type":"Material","shader":"Unlit","color":[0.2,0.4,0.9,0.5]})");
    Write("flow.json", R"({"type":"Material","shader":"Flow","color":"#D0A040",
        "floats":{"_Panner":0.3},"colors":{"_FlowColor":[0.1,0.9,0.2,1]}})");
    const engine::Color flash{1.f, 0.29f, 0.29f, 1.f};
    // With an alpha of 0.4 the tint makes an otherwise opaque look transparent, so part and
    // renderer must both change to the same batch.
    const engine::Color seeThrough{1.f, 0.5f, 0.5f, 0.4f};
    struct Case {
        const char* material;  // none: no material
        const char* color;
        const engine::Color* tint;  // none: before the first flash
    } cases[] = {
        {"", "[0.23,0.21,0.19]", nullptr},
        {"", "[0.23,0.21,0.19]", &flash},
        {"white.json", "[0.42,0.37,0.29]", &flash},
        {"green.json", "[0.42,0.37,0.29]", nullptr},
        {"green.json", "[0.42,0.37,0.29]", &flash},
        {"flow.json", "[0.9,0.8,0.7]", &flash},
        {"glass.json", "[1,1,1]", &flash},
        {"", "[0.5,0.6,0.7,0.5]", &flash},
        {"white.json", "[0.5,0.6,0.7]", &seeThrough},
    };
    for (const Case& c : cases) {
        // Brings its own leading comma and stays empty for a case without a material, so that the
        // field is absent rather than blank.
        const std::string material = *c.material ? std::string(R"(,"material":")") + c.material + "\"" : "";
        const std::string look = R"("mesh":"Box","color":)" + std::string(c.color) + material;
        engine::SceneObject* figure = Load(R"({"type":"Template","root":{"name":"Figure",
            "components":[{"type":"RenderGroup","radius":2}],
            "children":[{"name":"Bone","position":[0.1,1,0],"rotation":[0,20,10],
              "components":[{"type":"MeshParts","parts":[{"tinted":true,"scale":0.3,)" +
                                           look + R"(}]}],
              "children":[{"name":"Child","scale":0.3,"components":[{"type":"MeshRenderer",)" +
                                           look + R"(}]}]}]}})");
        const std::string label = std::string(c.material) + " " + c.color + (c.tint ? " tinted" : "");
        ASSERT_NE(figure, nullptr) << label;
        auto& renderer = *figure->Find("Bone/Child")->GetComponent<engine::MeshRenderer>();
        if (c.tint) {
            // SetColor replaces the material's colour, so the tint must do the same for the part
            // and not multiply with it. For green.json with the flash, green is 0.37 * 0.29, about
            // 0.107, and the material's 0xC0 plays no role. Without a tint the same case gives
            // 0.37 * 192/255, about 0.279, so an unset tint must leave the material's colour in
            // force.
            renderer.material().SetColor(engine::Material::ColorID(), *c.tint);
            figure->GetComponent<engine::RenderGroup>()->SetTint(*c.tint);
        }
        Build();
        // Counts the batches that hold something. Two instances in each and one batch in total
        // rule out that part and renderer were split over two batches, which comparing instances
        // alone wouldn't show.
        int batches = 0;
        for (const auto& batch : queue.batches()) {
            if (batch.instances.empty()) continue;
            ++batches;
            ASSERT_EQ(batch.instances.size(), 2u) << label;
            EXPECT_EQ(std::memcmp(&batch.instances[0], &batch.instances[1], sizeof(engine::InstanceData)), 0) << label;
            // Extras run parallel to the instances but are empty for programs that need none, such
            // as Lit, so they are compared only where present.
            if (!batch.extras.empty()) {
                EXPECT_EQ(std::memcmp(&batch.extras[0], &batch.extras[1], sizeof(engine::InstanceExtra)), 0) << label;
            }
        }
        EXPECT_EQ(batches, 1) << label;
        scene.Destroy(*figure);
        scene.EndFrame();
        engine::Assets::Clear();
    }
}

TEST_F(MeshPartsTest, OnlyTintedPartsTakeTheirGroupsTint) {
    engine::SceneObject* figure = Load(R"({"type":"Template","root":{"name":"Figure",
        "components":[{"type":"RenderGroup","radius":2}],
        "children":[{"name":"Bone","position":[0,1,0],"components":[{"type":"MeshParts","parts":[
          {"mesh":"Box","scale":0.2,"color":[0.5,0.5,0.5]},
          {"mesh":"Sphere","scale":0.2,"color":[0.5,0.5,0.5],"tinted":true}]}]}]}})");
    ASSERT_NE(figure, nullptr);
    figure->GetComponent<engine::RenderGroup>()->SetTint({1.f, 0.f, 0.f, 1.f});
    Build();
    // The two parts use different meshes so that each lands in its own batch and can be told apart
    // without relying on their order.
    const auto& box = queue.BatchFor(PrimitiveMesh::Box, RenderProgram::Lit, false);
    const auto& sphere = queue.BatchFor(PrimitiveMesh::Sphere, RenderProgram::Lit, false);
    ASSERT_EQ(box.instances.size(), 1u);
    ASSERT_EQ(sphere.instances.size(), 1u);
    EXPECT_EQ(box.instances[0].color, glm::vec4(0.5f, 0.5f, 0.5f, 1.f));
    // The tint multiplies the part's own colour: 0.5 grey times (1, 0, 0) leaves (0.5, 0, 0),
    // while the untinted box keeps its grey.
    EXPECT_EQ(sphere.instances[0].color, glm::vec4(0.5f, 0.f, 0.f, 1.f));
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
    // These references are taken before the first Build and read after later ones, so the test
    // relies on a batch staying in place while the queue is rebuilt.
    const auto& boxes = queue.BatchFor(PrimitiveMesh::Box, RenderProgram::Lit, false);
    const auto& discs = queue.BatchFor(PrimitiveMesh::Quad, RenderProgram::Disc, true);

    // The figure stands at the origin, so both boxes are in view and the sphere lies at x = -500.
    // The sphere also casts a shadow, yet it adds just one to the culled count.
    Build();
    EXPECT_EQ(boxes.instances.size(), 2u) << "in view: each part by its own sphere";
    EXPECT_EQ(queue.culledCount(), 1) << "the one astray, left of the picture";

    // The sphere's world x is now 500 - 500 = 0, in front of the camera, while the group's own
    // sphere is centred at x = 500. Drawing nothing shows that the group's test comes first and
    // that its parts don't get one of their own.
    figure->SetPosition({500.f, 0.f, 0.f});  // the astray sphere is in view, the group is not
    Build();
    EXPECT_EQ(queue.instanceCount(), 0);
    EXPECT_EQ(queue.culledCount(), 3) << "all three with one test";

    group.SetEnabled(false);  // a ragdoll: each part by its own sphere again
    // The group no longer decides, so the sphere at x = 0 is drawn with its shadow, and the boxes
    // near x = 500 fail their own tests.
    Build();
    ASSERT_EQ(queue.BatchFor(PrimitiveMesh::Sphere, RenderProgram::Lit, false).instances.size(), 1u);
    EXPECT_EQ(discs.instances.size(), 1u) << "its shadow";

    parts.SetEnabled(false);
    Build();
    EXPECT_EQ(queue.instanceCount(), 0);
    // The component is enabled again before its bone is switched off, so the next empty queue is
    // due to the inactive object alone.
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
    // Assets has not been cleared since Load, so this second figure is made from the same template
    // as the first.
    engine::SceneObject* second = engine::Instantiate(*engine::Assets::Get<engine::Template>("figure.json"));
    ASSERT_TRUE(first && second);
    auto parts = [](engine::SceneObject* o, const char* bone) {
        return o->Find(bone)->GetComponent<engine::MeshParts>()->parts();
    };
    ASSERT_EQ(parts(first, "A").size(), 2u);
    // Addresses are compared, not contents: equal pointers mean that one list in memory serves
    // both bones. A list shared this way must not be changed through one of its owners, as the
    // other would change too.
    EXPECT_EQ(parts(first, "A").data(), parts(second, "A").data()) << "the same bone of two instances";
    EXPECT_EQ(parts(first, "A").data(), parts(first, "B").data()) << "two bones authored alike";
    EXPECT_NE(parts(first, "A").data(), parts(first, "C").data()) << "one colour apart";
    // The exact value must survive loading; rounding it towards 1 could make C look like A and B.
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
        {R"({"tinted":"yes"})", "figure.json: /root/components/0/parts/0/tinted: expected true or false"},
    };
    for (const Case& c : cases) {
        engine::Assets::Clear();
        // The root has one component with one part, which is why the expected pointers begin with
        // /root/components/0/parts/0.
        Write("figure.json", std::string(R"({"type":"Template","root":{"components":[{"type":"MeshParts","parts":[)") +
                                 c.part + "]}]}}");
        engine::LoadContext ctx{"figure.json"};
        EXPECT_EQ(engine::Assets::Load("figure.json", ctx), nullptr) << c.part;
        bool found = false;
        // One bad field may lead to more than one error, so the wanted message may stand anywhere
        // in the list.
        for (const auto& e : ctx.errors()) found |= e.find(c.message) != std::string::npos;
        EXPECT_TRUE(found) << (ctx.errors().empty() ? "no error" : ctx.errors()[0]) << "\nwanted: " << c.message;
    }
}

}  // namespace
