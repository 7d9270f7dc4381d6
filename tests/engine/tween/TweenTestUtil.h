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
