#pragma once
#include <algorithm>
#include <deque>
#include <string>
#include <typeinfo>
#include <vector>

#include <cxxabi.h>

#include "audio/PoolController.h"
#include "engine/assets/Template.h"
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
        T* item = queue_.front();
        queue_.pop_front();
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
        if (std::find(queue_.begin(), queue_.end(), &item) == queue_.end()) queue_.push_back(&item);
    }

    void Reset() {
        for (T* item : list_) Return(*item);
    }

    const std::vector<T*>& items() const { return list_; }
    size_t FreeCount() const { return queue_.size(); }

private:
    T* Create() {
        if (!template_ || !poolController_) return nullptr;
        engine::SceneObject* made = engine::Instantiate(*template_, &poolController_->object());
        if (!made) return nullptr;
        T* item = made->GetComponent<T>();
        if (!item) {
            engine::Destroy(*made);
            return nullptr;
        }
        made->SetLocalPosition(glm::vec3(0.f));
        made->SetActive(false);
        made->SetName("Pool Item");
        queue_.push_back(item);
        list_.push_back(item);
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
    std::deque<T*> queue_;
    std::vector<T*> list_;
};

}  // namespace PoolSystem
