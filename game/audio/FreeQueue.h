#pragma once
#include <algorithm>
#include <deque>
#include <string>
#include <string_view>

#include "engine/assets/Template.h"
#include "engine/core/Assert.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace PoolSystem {

// The free items of a pool, oldest first: template instances made inactive under the pool's
// object, each carrying a T. Both the sound-effect pool and the generic pool draw from one.
template <class T>
class FreeQueue {
public:
    // Instantiates one more item under `parent`, inactive at local position zero and named
    // `name`, at the back of the queue; null (and nothing left behind) when it carries no T.
    T* Make(const engine::Template& templ, engine::SceneObject& parent, std::string_view name) {
        engine::SceneObject* made = engine::Instantiate(templ, &parent);
        if (!made) return nullptr;
        T* item = made->GetComponent<T>();
        if (!item) {
            engine::Destroy(*made);
            return nullptr;
        }
        made->SetLocalPosition(glm::vec3(0.f));
        made->SetActive(false);
        made->SetName(std::string(name));
        queue_.push_back(item);
        return item;
    }

    // The front item, out of the queue; the queue must not be empty.
    T* Take() {
        ENGINE_ASSERT(!queue_.empty());
        T* item = queue_.front();
        queue_.pop_front();
        return item;
    }

    // Back at the end of the queue, unless it is queued already.
    void PutBack(T& item) {
        if (std::find(queue_.begin(), queue_.end(), &item) == queue_.end()) queue_.push_back(&item);
    }

    bool empty() const { return queue_.empty(); }
    size_t size() const { return queue_.size(); }
    void clear() { queue_.clear(); }

private:
    std::deque<T*> queue_;
};

}  // namespace PoolSystem
