#pragma once
#include <cstdint>

#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

// The cached instance of a singleton component: set by the component itself when it comes to
// life; when unset or destroyed, the first active one of the current scene, which is then
// cached. A scene without one is searched at most once per frame, so code that asks every
// frame for every character (the tuning accessors) stays linear in scenes built without it.
template <class T>
class SceneSingleton {
public:
    T* Get() {
        if (T* t = cached_.get()) return t;
        if (!engine::Scene::HasCurrent()) return nullptr;
        const engine::Scene* scene = &engine::Scene::Current();
        const uint64_t frame = engine::Time::frameCount();
        if (missScene_ == scene && missFrame_ == frame) return nullptr;
        cached_.Reset(engine::Scene::Current().FindFirst<T>());
        if (!cached_) {
            missScene_ = scene;
            missFrame_ = frame;
        }
        return cached_.get();
    }
    void Set(T* instance) {
        cached_.Reset(instance);
        missScene_ = nullptr;  // whatever the last search missed may be found now
    }

private:
    engine::Ref<T> cached_;
    const engine::Scene* missScene_ = nullptr;
    uint64_t missFrame_ = 0;
};
