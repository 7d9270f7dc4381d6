/*
 * Builds a busy HUD once and times two UI calls over it: turning the canvases into a draw list,
 * and feeding in a pointer state. Both benchmarks construct a Hud ahead of the timed loop, so
 * creating objects and components is not measured. Inside the loop they call UiSystem directly and
 * run no frame of the runtime. UiSystem is given no scene or canvas as an argument, so the Hud has
 * to stay alive until its loop has ended.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::ImageShape;

// A full game HUD: top bar with money, level and experience, the horde counter, three upgrade
// buttons with icon, texts and outline, the joystick, and health bars over 60 characters.
struct Hud {
    engine::Runtime runtime{{.modules = engine::Modules::None}};
    // Must stay declared after runtime: members are initialised in declaration order, and this
    // reference comes from the runtime.
    engine::Scene& scene = runtime.scene();

    Hud() {
        engine::Screen::Set(1080, 1920);
        scene.CreateObject("Camera").AddComponent<engine::Camera>();
        engine::SceneObject& canvas = scene.CreateObject("Hud");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::RectTransform>();

        engine::SceneObject& bar = Rect("TopBar", canvas, {0, 1}, {1, 1}, {0, -20}, {-40, 160});
        Shape(bar, ImageShape::RoundedRect, {0, 0, 0, 0.4f});
        Shape(Rect("CoinIcon", bar, {0, 0.5f}, {0, 0.5f}, {80, 0}, {90, 90}), ImageShape::Coin, {1, 0.8f, 0.1f, 1});
        Label(Rect("Money", bar, {0, 0.5f}, {0, 0.5f}, {280, 0}, {260, 80}), "12345");
        Label(Rect("Level", bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {300, 70}), "LEVEL 12");
        engine::SceneObject& xp = Rect("XpBar", bar, {0.5f, 0}, {0.5f, 0}, {0, 30}, {500, 30});
        Shape(xp, ImageShape::RoundedRect, {0.1f, 0.1f, 0.1f, 1});
        // Shape returns the Image it added, so the fill can be set in the same expression.
        Shape(Rect("XpFill", xp, {0, 0}, {1, 1}, {0, 0}, {0, 0}), ImageShape::RoundedRect, {0.3f, 0.9f, 0.3f, 1})
            .fillAmount = 0.6f;
        engine::SceneObject& horde = Rect("Horde", canvas, {1, 1}, {1, 1}, {-140, -260}, {220, 90});
        Shape(Rect("Skull", horde, {0, 0.5f}, {0, 0.5f}, {45, 0}, {80, 80}), ImageShape::Skull, {0.6f, 1, 0.5f, 1});
        Label(Rect("Count", horde, {1, 0.5f}, {1, 0.5f}, {-70, 0}, {140, 80}), "12/30");

        for (int i = 0; i < 3; ++i) {
            // The x offsets are (i - 1) * 330, so -330, 0 and 330; at a width of 300 that leaves
            // 30 between neighbouring buttons.
            engine::SceneObject& b =
                Rect("Grade" + std::to_string(i), canvas, {0.5f, 0}, {0.5f, 0}, {(i - 1) * 330.f, 260}, {300, 360});
            Shape(b, ImageShape::RoundedRect, {0.2f, 0.5f, 0.9f, 1});
            b.AddComponent<engine::Outline>();
            b.AddComponent<engine::Button>();
            static constexpr ImageShape kIcons[3] = {ImageShape::Skull, ImageShape::Heart, ImageShape::Coin};
            Shape(Rect("Icon", b, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {140, 140}), kIcons[i], {1, 1, 1, 1});
            Label(Rect("Lvl", b, {0.5f, 1}, {0.5f, 1}, {0, -40}, {260, 60}), "LVL 4");
            Label(Rect("Cost", b, {0.5f, 0}, {0.5f, 0}, {0, 50}, {260, 60}), "1250");
        }

        engine::SceneObject& stick = Rect("Joystick", canvas, {0, 0}, {1, 0.5f}, {0, 0}, {0, 0});
        engine::SceneObject& ring = Rect("Ring", stick, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
        Shape(ring, ImageShape::Ring, {1, 1, 1, 0.5f});
        engine::SceneObject& knob = Rect("Knob", ring, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 120});
        Shape(knob, ImageShape::Circle, {1, 1, 1, 0.8f});
        // Added last because it refers to the ring and the knob, whose RectTransforms have to
        // exist by then. The knob is a child of the ring, so its anchors are relative to the ring.
        auto& joystick = stick.AddComponent<engine::Joystick>();
        joystick.background.Reset(ring.GetComponent<engine::RectTransform>());
        joystick.handleRect.Reset(knob.GetComponent<engine::RectTransform>());

        for (int i = 0; i < 60; ++i) {
            engine::SceneObject& hp = scene.CreateObject("HpBar");
            // A grid of 12 columns and 5 rows: i % 12 picks the column and the integer division i
            // / 12 the row. x runs from -9 to 7.5 and y from -4 to 4; i = 59, for instance, gives
            // column 11 and row 4, so (7.5, 4, 15).
            hp.SetPosition({(i % 12 - 6) * 1.5f, (i / 12) * 2.f - 4.f, 15.f});
            auto& c = hp.AddComponent<engine::Canvas>();
            c.renderMode = engine::RenderMode::WorldSpace;
            // No RectTransform is added by hand here and the pointer is not tested, so adding the
            // Canvas must already have brought one.
            hp.GetComponent<engine::RectTransform>()->sizeDelta = {120, 16};
            Shape(Rect("Back", hp, {0, 0}, {1, 1}, {0, 0}, {0, 0}), ImageShape::Rect, {0, 0, 0, 0.6f});
            Shape(Rect("Fill", hp, {0, 0}, {1, 1}, {0, 0}, {0, 0}), ImageShape::Rect, {0.9f, 0.2f, 0.2f, 1})
                .fillAmount = 0.7f;
        }
    }
    // Creates a child of parent and returns it, so that calls can be nested inside Shape and Label
    // or the result used as the next parent.
    engine::SceneObject& Rect(const std::string& name, engine::SceneObject& parent, glm::vec2 anchorMin,
                              glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size) {
        engine::SceneObject& o = scene.CreateObject(name, &parent);
        auto& rt = o.AddComponent<engine::RectTransform>();
        rt.anchorMin = anchorMin;
        rt.anchorMax = anchorMax;
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        return o;
    }
    engine::Image& Shape(engine::SceneObject& o, ImageShape shape, engine::Color color) {
        auto& image = o.AddComponent<engine::Image>();
        image.shape = shape;
        image.color = color;
        return image;
    }
    // Adds an Outline as well as the Text, so each label contributes both to the measured work.
    void Label(engine::SceneObject& o, const char* text) {
        auto& t = o.AddComponent<engine::Text>();
        t.text = text;
        t.fontSize = 48;
        t.bold = true;
        o.AddComponent<engine::Outline>();
    }
};

void BM_UiBuildDrawListFullHud(benchmark::State& state) {
    Hud hud;
    size_t vertices = 0;
    for (auto _ : state) {
        const engine::UiDrawList& list = engine::UiSystem::BuildDrawList();
        // Nothing in the HUD changes between passes, so the size kept from the last one stands for
        // the run; it is reported as a plain total, not divided by the iterations.
        vertices = list.vertices.size();
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_UiBuildDrawListFullHud);

void BM_UiProcessPointerFullHud(benchmark::State& state) {
    Hud hud;
    bool held = false;
    for (auto _ : state) {
        // Alternates press and release at one fixed point, starting with a press, so the reported
        // time is an average over both kinds of call.
        held = !held;
        engine::UiSystem::ProcessPointer(held, {540.f, 500.f});
    }
}
BENCHMARK(BM_UiProcessPointerFullHud);

}  // namespace
