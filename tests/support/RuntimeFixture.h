#pragma once
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

// An engine runtime of its own for one test, current while it lives: every piece of engine state
// starts fresh and goes with it.
struct RuntimeFixture {
    std::vector<std::string> trace;  // outlives the runtime: its teardown still traces
    engine::Runtime runtime;
    engine::Scene& scene = runtime.scene();

    explicit RuntimeFixture(const engine::RuntimeDef& def = {}) : runtime(def) {}

    void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) runtime.Frame(dt);
    }
    // n frames of one physics step each.
    void Steps(int n) { Frames(n, engine::Time::fixedDeltaTime()); }
};
