/*
 * Runs tweens on a renderer's material and steps frames to see the values move, land and stop. The
 * fixture turns on the Tweens module and gives each test one renderer.
 */
#include <gtest/gtest.h>

#include "../scene/SceneTestUtil.h"
#include "engine/render/internal/MaterialTweens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Color;

class MaterialTweensTest : public ::testing::Test, public SceneFixture {
protected:
    engine::MeshRenderer& renderer = scene.CreateObject("Pipe").AddComponent<engine::MeshRenderer>();

    MaterialTweensTest() : SceneFixture(engine::Modules::Tweens) {}
};

TEST_F(MaterialTweensTest, FloatAndColourRunFromTheCurrentValue) {
    renderer.material().SetFloat("_Panner", 1.f);
    engine::DOFloat(renderer, "_Panner", 3.f, 1.f).SetEase(engine::Ease::Linear);
    engine::DOColor(renderer, Color(0.f, 0.f, 0.f, 1.f), 1.f).SetEase(engine::Ease::Linear);
    // 30 frames of 1/60 s are half of the one-second tween: 1 to 3 has reached 2. The tolerance of
    // 0.05 leaves room for one frame, which is worth 2/60, about 0.033.
    Frames(30, 1.f / 60.f);
    EXPECT_NEAR(renderer.material().GetFloat("_Panner"), 2.f, 0.05f);
    EXPECT_NEAR(renderer.material().color.r, 0.5f, 0.03f);
    // 70 frames in total pass the end, so the targets must be met exactly.
    Frames(40, 1.f / 60.f);
    EXPECT_FLOAT_EQ(renderer.material().GetFloat("_Panner"), 3.f);
    EXPECT_EQ(renderer.material().color, Color(0.f, 0.f, 0.f, 1.f));
}

TEST_F(MaterialTweensTest, NamedColourAndDestroyedRendererKillsTheTween) {
    auto tween = engine::DOColor(renderer, "_FlowColor", Color(1.f, 0.f, 0.f, 1.f), 1.f);
    Frames(10);
    EXPECT_LT(renderer.material().GetColor("_FlowColor").g, 1.f);
    scene.Destroy(renderer.object());
    Frames(2);
    EXPECT_FALSE(tween.IsActive());
}

}  // namespace
