#pragma once
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"

// Every test starts and ends with an empty tween store.
class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::Tweens::KillAll(); }
    void TearDown() override { engine::Tweens::KillAll(); }
    // n updates of dt seconds, scaled and unscaled alike.
    static void Step(float dt, int n = 1) {
        for (int i = 0; i < n; ++i) engine::Tweens::Update(dt, dt);
    }
};

// A linear float tween from..to over duration seconds, writing into value.
inline engine::Tween Linear(float& value, float from, float to, float duration) {
    return engine::Tweens::To([&value](float v) { value = v; }, from, to, duration).SetEase(engine::Ease::Linear);
}
