#pragma once
#include <algorithm>
#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

#include <cxxabi.h>

#include "audio/FreeQueue.h"
#include "audio/PoolController.h"
#include "engine/assets/Template.h"
#include "engine/core/Assert.h"
#include "engine/scene/SceneObject.h"

namespace PoolSystem {

// Items of one template, each carrying a T, kept under the pool controller: made up front,
// handed out (still inactive), taken back; grows by one when empty.
template <class T>
class ObjectPool {
public:
    ObjectPool(PoolController* poolController, const engine::Template* templ, int amount)
        : poolController_(poolController), template_(templ) {
        if (!template_) return;
        for (int i = 0; i < std::max(1, amount); ++i) Create();
    }

    // A free item, or null when the pool has nothing to make items from.
    T* Get() {
        if (queue_.empty() && !Create()) return nullptr;
        T* item = queue_.Take();
        item->object().SetName("Item");
        return item;
    }

    void Return(T& item) {
        engine::SceneObject& o = item.object();
        o.SetActive(false);
        o.SetParent(&poolController_->object(), true);
        o.SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        o.SetLocalScale(glm::vec3(1.f));
        o.SetName(FreeName());
        queue_.PutBack(item);
    }

    void Reset() {
        for (T* item : list_) Return(*item);
    }

    const std::vector<T*>& items() const { return list_; }
    size_t FreeCount() const { return queue_.size(); }

private:
    T* Create() {
        if (!template_) return nullptr;
        ENGINE_CHECK_OR_RETURN(poolController_, nullptr);
        T* item = queue_.Make(*template_, poolController_->object(), "Pool Item");
        if (item) list_.push_back(item);
        return item;
    }

    // "Free " and the full name of T, as the compiler spells it.
    static const std::string& FreeName() {
        static const std::string name = [] {
            int status = 0;
            char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
            std::string n = "Free " + std::string(status == 0 && demangled ? demangled : typeid(T).name());
            std::free(demangled);
            return n;
        }();
        return name;
    }

    PoolController* poolController_;
    const engine::Template* template_;
    FreeQueue<T> queue_;
    std::vector<T*> list_;
};

}  // namespace PoolSystem
