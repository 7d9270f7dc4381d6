/*
 * Checks which objects of a scene reach the render queue, in which batch, in what order and with
 * what colour and placement. The fixture sets a portrait screen and a camera on the negative z
 * side looking towards positive z, and the tests place renderers, shadows and particle systems in
 * front of it. Build collects the scene into batches chosen by mesh, program and transparency, and
 * the tests then read instances, extras and the culled count. A batch describes the scene at the
 * last Build, so later changes need another one.
 */
#include <gtest/gtest.h>

#include "../scene/SceneTestUtil.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderGroup.h"
#include "engine/render/internal/RenderQueue.h"

namespace {

using engine::Color;
using engine::MeshRenderer;
using engine::PrimitiveMesh;
using engine::RenderProgram;
using engine::RenderQueue;

// A direction under an instance's model matrix.
glm::vec3 Turned(const engine::InstanceData& instance, glm::vec3 d) {
    // With w = 0 the translation in the fourth column of the rows drops out. Scale stays in the
    // result, so callers that want a unit direction normalise it.
    const glm::vec4 v(d, 0.f);
    return {glm::dot(instance.rows[0], v), glm::dot(instance.rows[1], v), glm::dot(instance.rows[2], v)};
}

class RenderQueueTest : public ::testing::Test, public SceneFixture {
protected:
    engine::SceneObject& cameraObject = scene.CreateObject("Camera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    RenderQueue queue;

    void SetUp() override {
        engine::Screen::Set(540, 960);
        // Objects around the origin are about 20 units ahead, while z = -40 lies behind the
        // camera.
        cameraObject.SetPosition({0.f, 2.f, -20.f});
    }

    // The position is local, so with a parent it is an offset from that parent. The renderer is
    // returned by reference so that a test can still change it before Build.
    MeshRenderer& Part(glm::vec3 at, PrimitiveMesh mesh = PrimitiveMesh::Box, engine::SceneObject* parent = nullptr) {
        auto& o = scene.CreateObject("Part", parent);
        o.SetLocalPosition(at);
        auto& r = o.AddComponent<MeshRenderer>();
        r.mesh = mesh;
        return r;
    }
    const RenderQueue::Batch& Built(PrimitiveMesh mesh, RenderProgram program, bool transparent) {
        return queue.BatchFor(mesh, program, transparent);
    }
    int NonEmptyBatches() const {
        int n = 0;
        // Batches without instances are skipped, as the queue may list them and they would spoil
        // the count.
        for (const auto& b : queue.batches()) n += b.instances.empty() ? 0 : 1;
        return n;
    }
    void Build() { queue.Build(scene, camera, camera.aspect()); }
};

TEST_F(RenderQueueTest, HundredsOfBoxCharactersAreOneBatch) {
    cameraObject.SetPosition({0.f, 2.f, -40.f});  // the whole crowd in view
    for (int c = 0; c < 300; ++c) {
        auto& root = scene.CreateObject("Character");
        // Lays out 20 columns and 15 rows: c % 20 runs x from -10 to 9, and the integer division c
        // / 20 runs y from -2 to 5.
        root.SetPosition({static_cast<float>(c % 20) - 10.f, static_cast<float>(c / 20) * 0.5f - 2.f, 0.f});
        for (int p = 0; p < 12; ++p)
            Part({0.f, p * 0.1f, 0.f}, PrimitiveMesh::Box, &root).color = Color(1.f, p / 12.f, 0.f);
    }
    auto& pipe = Part({3.f, 0.f, 0.f}, PrimitiveMesh::Cylinder);
    // Calling material() gives the pipe its own instance, so the Flow shader doesn't spread to
    // other renderers. Its program and mesh both differ from the boxes, which makes it the second
    // batch.
    pipe.material().shader = engine::Shader::Flow;
    pipe.material().SetFloat("_Panner", 0.7f);
    Build();
    EXPECT_EQ(NonEmptyBatches(), 2);
    const auto& boxes = Built(PrimitiveMesh::Box, RenderProgram::Lit, false);
    ASSERT_EQ(boxes.instances.size(), 3600u) << "colours differ per instance, not per batch";
    // Index 11 is the twelfth part of the first character, so opaque instances are expected in the
    // order they were created.
    EXPECT_EQ(boxes.instances[11].color, glm::vec4(1.f, 11 / 12.f, 0.f, 1.f));
    const auto& flow = Built(PrimitiveMesh::Cylinder, RenderProgram::Flow, false);
    ASSERT_EQ(flow.instances.size(), 1u);
    EXPECT_FLOAT_EQ(flow.extras[0].params.x, 0.7f) << "the panner reaches the shader";
    // A material answers 0 for a float that isn't set, and _Tiling isn't set here, so the queue
    // must supply a positive value itself.
    EXPECT_GT(flow.extras[0].params.y, 0.f) << "an unset tiling still draws stripes";
}

TEST_F(RenderQueueTest, OnlyVisibleLiveRenderersOfTheSceneAreDrawn) {
    Part({0.f, 0.f, 0.f});                            // drawn
    Part({0.f, 0.f, -40.f});                          // behind the camera
    Part({0.f, 0.f, 2000.f});                         // beyond the far plane
    Part({500.f, 0.f, 0.f});                          // far to the side
    Part({0.f, 1.f, 0.f}).SetEnabled(false);          // disabled
    Part({0.f, 2.f, 0.f}).object().SetActive(false);  // inactive object
    // No EndFrame follows, so the object is destroyed within the current frame and must already be
    // left out, without being counted as culled.
    scene.Destroy(Part({0.f, 3.f, 0.f}).object());    // destroyed this frame
    engine::Scene other;
    // Left at the default position, this renderer would be in view, so it is missing from the
    // count only because it belongs to another scene.
    other.CreateObject("Elsewhere").AddComponent<MeshRenderer>();
    Build();
    EXPECT_EQ(queue.instanceCount(), 1);
    EXPECT_EQ(queue.culledCount(), 3) << "the three outside the view";
}

TEST_F(RenderQueueTest, AGroupOutOfViewCullsItsRenderersAsOneAndInViewLeavesThemToTheirOwnTests) {
    auto& character = scene.CreateObject("Character");
    auto& group = character.AddComponent<engine::RenderGroup>();
    group.center = {0.f, 1.f, 0.f};
    group.radius = 1.f;
    auto& inside = Part({0.f, 1.f, 0.f}, PrimitiveMesh::Box, &character);
    // Outside its group's sphere against the rule, to show which test decides.
    auto& astray = Part({-500.f, 0.f, 0.f}, PrimitiveMesh::Box, &character);
    // The bone hangs below the inside part, which puts the sphere two levels deeper at y = 1.5. It
    // must still find the group above it.
    auto& bone = scene.CreateObject("Bone", &inside.object());
    Part({0.f, 0.5f, 0.f}, PrimitiveMesh::Sphere, &bone);  // deeper below the group

    Build();
    EXPECT_EQ(queue.instanceCount(), 2) << "in view: each part by its own sphere";
    EXPECT_EQ(queue.culledCount(), 1);

    // The world x of astray is now 500 - 500 = 0, but the group's sphere has moved to x = 500.
    // Although astray would pass its own test, it must be culled with the other two.
    character.SetPosition({500.f, 0.f, 0.f});  // astray is now in view
    Build();
    EXPECT_EQ(queue.instanceCount(), 0) << "the group's sphere is out of view";
    EXPECT_EQ(queue.culledCount(), 3);

    group.SetEnabled(false);  // a ragdoll flung apart: the parts are tested one by one
    Build();
    // What remains is astray at x = 0; the other two parts are still near x = 500 and now fail by
    // their own spheres.
    ASSERT_EQ(queue.instanceCount(), 1);
    EXPECT_FLOAT_EQ(Built(PrimitiveMesh::Box, RenderProgram::Lit, false).instances[0].position().x,
                    astray.object().position().x);

    group.SetEnabled(true);
    character.SetPosition({14.f, 0.f, 0.f});  // just past the right edge with its sphere
    Build();
    EXPECT_EQ(queue.instanceCount(), 0);
    // The radius grows from 1 to 10, so the sphere that ended at x = 13 now reaches back to x = 4.
    // The box inside grows as well, so that it can pass its own test once the group lets it
    // through.
    character.SetLocalScale({10.f, 10.f, 10.f});  // the sphere grows with its object's scale
    Build();
    EXPECT_GT(queue.instanceCount(), 0);
}

TEST_F(RenderQueueTest, ColourIsMaterialTimesRendererAndAlphaMakesItTransparent) {
    auto& r = Part({0.f, 0.f, 0.f});
    r.material().color = Color(0.5f, 1.f, 1.f, 1.f);
    r.color = Color(1.f, 0.5f, 1.f, 0.5f);
    // The product per channel is 0.5 * 1, 1 * 0.5, 1 * 1 and, for alpha, 1 * 0.5. An alpha below 1
    // moves the instance to the transparent batch even though the material itself is opaque.
    Build();
    const auto& batch = Built(PrimitiveMesh::Box, RenderProgram::Lit, true);
    ASSERT_EQ(batch.instances.size(), 1u);
    EXPECT_EQ(batch.instances[0].color, glm::vec4(0.5f, 0.5f, 1.f, 0.5f));
    EXPECT_TRUE(Built(PrimitiveMesh::Box, RenderProgram::Lit, false).instances.empty());
}

TEST_F(RenderQueueTest, TransparentInstancesRunFarToNear) {
    // The order of creation is neither rising nor falling, so the result can't come out right
    // without sorting. The camera is at z = -20, which makes the largest z the farthest.
    for (float z : {1.f, 5.f, 3.f}) Part({0.f, 0.f, z}).color = Color(1.f, 1.f, 1.f, 0.5f);
    Build();
    const auto& batch = Built(PrimitiveMesh::Box, RenderProgram::Lit, true).instances;
    ASSERT_EQ(batch.size(), 3u);
    EXPECT_EQ(batch[0].position().z, 5.f);
    EXPECT_EQ(batch[1].position().z, 3.f);
    EXPECT_EQ(batch[2].position().z, 1.f);
}

// Shadows and particles share the transparent disc batch with different edges: sorting far to
// near must carry each one's extras along.
TEST_F(RenderQueueTest, SortedDiscsKeepTheirOwnEdges) {
    auto& sparks = scene.CreateObject("Sparks").AddComponent<engine::ParticleSystem>();
    sparks.burstCount = 1;
    sparks.Play();
    // The spark stays near the origin, so the shadows lie on both sides of it in depth and sorting
    // has to mix the two kinds.
    for (float z : {2.f, -4.f, 8.f}) {
        auto& character = scene.CreateObject("Character");
        character.SetPosition({0.f, 0.f, z});
        character.AddComponent<engine::BlobShadow>().radius = 0.5f;
    }
    Build();
    const auto& discs = Built(PrimitiveMesh::Quad, RenderProgram::Disc, true);
    ASSERT_EQ(discs.instances.size(), 4u);
    ASSERT_EQ(discs.extras.size(), 4u);
    const glm::vec3 eye = cameraObject.position();
    for (size_t i = 0; i < discs.instances.size(); ++i) {
        // Shadow and particle are told apart by colour, since their places in the sorted batch
        // aren't known beforehand. Black with alpha 0.35 is what a BlobShadow draws here with its
        // opacity left at the default.
        const bool shadow = discs.instances[i].color == glm::vec4(0.f, 0.f, 0.f, 0.35f);
        EXPECT_FLOAT_EQ(discs.extras[i].params.x, shadow ? 0.25f : 0.5f) << i;
        if (i > 0) {
            // Equal distances are allowed; a nearer disc before a farther one is not, because
            // blending depends on drawing from back to front.
            EXPECT_GE(glm::distance(discs.instances[i - 1].position(), eye),
                      glm::distance(discs.instances[i].position(), eye));
        }
    }
    EXPECT_TRUE(Built(PrimitiveMesh::Box, RenderProgram::Lit, false).extras.empty()) << "lit instances carry none";
}

TEST_F(RenderQueueTest, ShadowsLieUnderTheirOwners) {
    auto& box = Part({1.f, 3.f, 0.f});
    box.object().SetLocalScale({2.f, 2.f, 2.f});
    box.castShadow = true;
    auto& character = scene.CreateObject("Character");
    character.SetPosition({-2.f, 0.f, 0.f});
    character.AddComponent<engine::BlobShadow>().radius = 0.5f;
    Build();
    const auto& discs = Built(PrimitiveMesh::Quad, RenderProgram::Disc, true).instances;
    ASSERT_EQ(discs.size(), 2u);
    // The batch is sorted by distance, so the discs are identified by position: the box stands at
    // x = 1 and the character at x = -2.
    const auto& boxShadow = discs[0].position().x > 0.f ? discs[0] : discs[1];
    const auto& blob = &boxShadow == &discs[0] ? discs[1] : discs[0];
    // The box is 2 high around y = 3, so its bottom is at 2, and the disc lies 0.02 above that.
    EXPECT_NEAR(boxShadow.position().y, 2.02f, 1e-4f) << "at the bottom of the renderer's bounds";
    EXPECT_FLOAT_EQ(boxShadow.position().x, 1.f);
    // The quad faces along its local -z. Normalising removes the disc's size, which the instance's
    // rows contain as scale.
    const glm::vec3 facing = glm::normalize(Turned(blob, {0.f, 0.f, -1.f}));
    EXPECT_NEAR(facing.y, 1.f, 1e-5f) << "the disc lies flat, facing up";
    EXPECT_NEAR(blob.position().x, -2.f, 1e-5f);
    EXPECT_LT(blob.color.w, 1.f);
}

TEST_F(RenderQueueTest, GroundedShadowsFallOntoTheFloorBelowAndFadeWithHeight) {
    auto& floor = scene.CreateObject("Floor");
    floor.SetPosition({0.f, -0.5f, 0.f});
    // The collider is 1 high around y = -0.5, so its top is at y = 0 and a climber's y is its
    // height above the floor.
    floor.AddComponent<engine::BoxCollider>().size = {20.f, 1.f, 4.f};
    struct Case {
        float height;
        bool shown;
        float opacity;
    };
    // Opacity falls in a straight line to zero at maxDistance: at height 2 of 4 it is 0.4 * (1 -
    // 2/4) = 0.2. Height 5 lies beyond the distance, so no disc is drawn.
    const Case cases[] = {{0.f, true, 0.4f}, {2.f, true, 0.2f}, {5.f, false, 0.f}};
    for (const Case& c : cases) {
        auto& climber = scene.CreateObject("Climber");
        climber.SetPosition({1.f, c.height, 0.f});
        auto& shadow = climber.AddComponent<engine::BlobShadow>();
        shadow.opacity = 0.4f;
        shadow.maxDistance = 4.f;
        // The shift turns the floor's layer number into a mask with that one bit set, so the
        // search for ground considers the floor's layer alone.
        shadow.groundLayers = engine::LayerMask(1u << floor.layer());
        Build();
        const auto& discs = Built(PrimitiveMesh::Quad, RenderProgram::Disc, true).instances;
        ASSERT_EQ(discs.size(), c.shown ? 1u : 0u) << "at height " << c.height;
        if (c.shown) {
            EXPECT_NEAR(discs[0].position().y, 0.02f, 1e-4f) << "on the floor's top, at height " << c.height;
            EXPECT_NEAR(discs[0].color.w, c.opacity, 1e-4f);
        }
        // Without this the next case would find the earlier climber's shadow in the batch as well.
        // Build skips destroyed objects, so the frame needn't be ended.
        scene.Destroy(climber);
    }
}

TEST_F(RenderQueueTest, AShadowCastFromAboveThePictureOntoAFloorInItIsDrawn) {
    auto& floor = scene.CreateObject("Floor");
    floor.SetPosition({0.f, -0.5f, 0.f});
    floor.AddComponent<engine::BoxCollider>().size = {20.f, 1.f, 4.f};
    // The floor spans x from -10 to 10, so the climber at 500 has no floor below it and is also
    // out of view.
    for (float x : {0.f, 500.f}) {  // over the floor in view, and far to the side
        auto& climber = scene.CreateObject("Climber");
        climber.SetPosition({x, 30.f, 0.f});  // well above the top of the picture
        auto& shadow = climber.AddComponent<engine::BlobShadow>();
        // The floor is 30 below, within the 40 allowed here, so the shadow lands on it at a
        // reduced opacity.
        shadow.maxDistance = 40.f;
        shadow.groundLayers = engine::LayerMask(1u << floor.layer());
    }
    Build();
    const auto& discs = Built(PrimitiveMesh::Quad, RenderProgram::Disc, true).instances;
    // The climber is out of the picture but its shadow isn't, so testing the view at the climber's
    // own position would wrongly drop this disc.
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_NEAR(discs[0].position().y, 0.02f, 1e-4f);
    // The climber far to the side is counted as culled, and the one whose shadow is drawn is not.
    EXPECT_EQ(queue.culledCount(), 1);
}

TEST_F(RenderQueueTest, ParticlesFaceTheCamera) {
    // The camera is turned about two axes so that quads left in their default orientation, or
    // turned about one axis alone, would fail.
    cameraObject.SetLocalEulerAngles({20.f, 30.f, 0.f});
    auto& emitter = scene.CreateObject("Sparks");
    // Ten units along the view direction keeps the emitter in the middle of the picture however
    // the camera is turned.
    emitter.SetPosition(cameraObject.position() + cameraObject.forward() * 10.f);
    auto& sparks = emitter.AddComponent<engine::ParticleSystem>();
    sparks.burstCount = 5;
    sparks.Play();
    auto& cubes = scene.CreateObject("Bricks").AddComponent<engine::ParticleSystem>();
    cubes.object().SetPosition(emitter.position());
    cubes.renderMode = engine::ParticleRenderMode::Cube;
    cubes.burstCount = 3;
    cubes.Play();
    Build();
    const auto& discs = Built(PrimitiveMesh::Quad, RenderProgram::Disc, true).instances;
    ASSERT_EQ(discs.size(), 5u);
    for (const auto& d : discs) {
        const glm::vec3 normal = glm::normalize(Turned(d, {0.f, 0.f, -1.f}));
        // A dot product of 1 means the disc's normal is exactly opposite to the view direction.
        // The discs lie parallel to the picture plane and are not each aimed at the camera's
        // position.
        EXPECT_NEAR(glm::dot(normal, -cameraObject.forward()), 1.f, 1e-4f);
    }
    // Cube particles go to the unlit box batch instead, which is why the disc count above stays at
    // 5 with both systems playing.
    EXPECT_EQ(Built(PrimitiveMesh::Box, RenderProgram::Unlit, true).instances.size(), 3u);
}

}  // namespace
