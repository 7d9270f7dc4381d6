#pragma once
#include <gtest/gtest.h>

#include "../../support/RuntimeFixture.h"
#include "engine/tween/Tweens.h"

// Every test has a tween store of its own, in a runtime of its own; Step drives the store by hand.
class TweenFixture : public ::testing::Test, public RuntimeFixture {
protected:
    TweenFixture() : RuntimeFixture({.modules = engine::Modules::None}) {}
    // n updates of dt seconds, scaled and unscaled alike.
    static void Step(float dt, int n = 1) {
        for (int i = 0; i < n; ++i) engine::Tweens::Update(dt, dt);
    }
};

// A linear float tween from..to over duration seconds, writing into value.
inline engine::Tween Linear(float& value, float from, float to, float duration) {
    return engine::Tweens::To([&value](float v) { value = v; }, from, to, duration).SetEase(engine::Ease::Linear);
}
