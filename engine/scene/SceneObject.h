#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/PooledVector.h"
#include "engine/core/SharedName.h"
#include "engine/scene/ComponentPools.h"

namespace engine {

class Component;
class Scene;

// The component look-ups' type test. A dynamic_cast that fails walks the whole class tree,
// comparing type names, and the hot look-ups mostly fail (every trigger contact asks the other
// side's components for one type); whether a dynamic type is a T never changes, so each T
// remembers it for the dynamic types it has been asked about, and a test is a few loads and a
// pointer compare. Single-threaded, as the scene is.
template <class T>
struct ComponentTypeMemo {
    static constexpr size_t kSlots = 32;  // more distinct types than this fall back to the cast
    const std::type_info* types[kSlots] = {};
    bool isT[kSlots] = {};
};
template <class T>
inline constinit ComponentTypeMemo<T> componentTypeMemo{};

template <class T, class Base>
T* ComponentAs(Base* c) {
    if constexpr (!std::is_base_of_v<Base, T>) {
        return dynamic_cast<T*>(c);  // a cross-cast to a side base: no fixed offset to remember
    } else {
        auto& memo = componentTypeMemo<T>;
        const std::type_info* type = &typeid(*c);
        size_t slot = (reinterpret_cast<uintptr_t>(type) >> 4) % memo.kSlots;
        for (size_t probe = 0; probe < memo.kSlots; ++probe, slot = (slot + 1) % memo.kSlots) {
            if (memo.types[slot] == type) return memo.isT[slot] ? static_cast<T*>(c) : nullptr;
            if (!memo.types[slot]) {
                T* t = dynamic_cast<T*>(c);
                memo.types[slot] = type;
                memo.isT[slot] = t != nullptr;
                return t;
            }
        }
        return dynamic_cast<T*>(c);
    }
}

// A node of the scene: name, layer, own active flag, transform and ordered components.
// Create objects through Scene::CreateObject; they are owned by the scene.
class alignas(64) SceneObject {
public:
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Handle handle() const { return handle_; }
    Scene& scene() const { return *scene_; }
    const std::string& name() const { return name_.str(); }
    void SetName(std::string name) { name_ = SharedName(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    // An object something keeps data derived from (physics: the shapes of its colliders) is
    // watched: the scene's watch hook hears of every change of its pose, of its world transform
    // turning stale (so a watcher that keeps the transform current hears of moves from above)
    // and of its layer. The watcher finds its own records from the object's handle.
    bool watched() const { return watched_; }
    void SetWatched(bool watched) { watched_ = watched; }
    bool destroyed() const { return destroyed_; }

    // Active flags. Activation changes run OnEnable/OnDisable below this object at once.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy.
    SceneObject* parent() const { return parent_; }
    const PooledVector<SceneObject*>& children() const { return children_; }
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    // Moves it among its siblings to index (clamped to the list), the others keeping their order.
    void SetSiblingIndex(int index);
    SceneObject* FindChild(std::string_view name) const;
    // A path of child names below this object, "Body/Head"; "" or "." is the object itself.
    SceneObject* Find(std::string_view path);
    // The path of names from root to this object, for messages.
    std::string Path() const;

    // Transform: local values are stored; world values are derived and cached.
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& r);
    void SetLocalScale(const glm::vec3& s);
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);  // world
    glm::vec3 eulerAngles() const;

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& r);
    const glm::mat4& localToWorld() const;
    // Changes whenever the world pose may have: a new local position, rotation or scale, or a
    // new parent, of this object or of any above it. An equal version means an equal pose, so a
    // reader may keep what it derived from the pose (physics keeps its colliders' shapes).
    uint64_t transformVersion() const {
        uint64_t version = poseStamp_;
        for (const SceneObject* p = parent_; p; p = p->parent_)
            version = version > p->poseStamp_ ? version : p->poseStamp_;
        return version;
    }
    glm::mat4 worldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;
    glm::vec3 forward() const;  // +z
    glm::vec3 right() const;    // +x
    glm::vec3 up() const;       // +y

    // Components, in the order they were added; AddComponent<T> takes T from T's pool.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = ComponentPools::Make<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    const PooledVector<std::unique_ptr<Component>>& components() const { return components_; }

    // Look-ups "on its own object".
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get()); t && !IsGone(*c)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get()); t && !IsGone(*c)) out.push_back(t);
    }

    // Look-ups "below": depth first, parents before children, siblings in order, components in
    // their order; active objects and enabled components only unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const SceneObject& o) {
            for (const auto& c : o.components_)
                if (auto* t = ComponentAs<T>(c.get()); t && o.Counts(*c, includeInactive)) {
                    found = t;
                    return false;
                }
            return true;
        });
        return found;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        Walk(includeInactive, [&](const SceneObject& o) {
            for (const auto& c : o.components_)
                if (auto* t = ComponentAs<T>(c.get()); t && o.Counts(*c, includeInactive)) out.push_back(t);
            return true;
        });
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    // This object and its parents, nearest first.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

private:
    friend class Scene;
    SceneObject(Scene& scene, std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    static bool IsGone(const Component& c);
    bool Counts(const Component& c, bool includeInactive) const;
    // Visits this object and its descendants in hierarchy order until visit returns false.
    template <class Visit>
    bool Walk(bool includeInactive, Visit&& visit) const {
        if (destroyed_ || (!includeInactive && !activeInHierarchy_)) return true;
        if (!visit(*this)) return false;
        for (const SceneObject* child : children_)
            if (!child->Walk(includeInactive, visit)) return false;
        return true;
    }
    void MarkWorldDirty();
    void StampPose();
    void PoseChanged();                      // stamps and marks the world transforms below dirty
    void SetActiveInHierarchy(bool active);  // and the copy its components keep
    void RefreshActive(bool parentActive);
    void CollectActiveChanges(bool parentActive, std::vector<SceneObject*>& changed);

    // Laid out in three cache lines (the pool aligns each object to one). The first holds what a
    // pose write touches (local pose, stamp, dirty flag, the scene's count) and what the physics
    // sync reads of every collider's object (layer, parent, stamp), so that an animated bone
    // costs one line; the second the cached world matrix; the third the rest.
    glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localPosition_{0.f};
    glm::vec3 localScale_{1.f};
    // The scene's pose count when this object's own pose last changed; 48 bits last years of
    // millions of changes a second.
    uint64_t poseStamp_ : 48 = 0;
    int8_t layer_ = 0;  // one of the 32 layers
    bool activeSelf_ : 1 = true;
    bool activeInHierarchy_ : 1 = true;
    bool destroyed_ : 1 = false;
    mutable bool worldDirty_ : 1 = true;
    bool watched_ : 1 = false;
    SceneObject* parent_ = nullptr;
    Scene* scene_;

    mutable glm::mat4 localToWorld_{1.f};

    mutable glm::quat worldRotation_{1.f, 0.f, 0.f, 0.f};
    Handle handle_;
    SharedName name_;  // shared: a crowd's objects carry the same few names
    // Pooled: most objects of a character hold a few of each, and a heap block apiece was
    // most of its blocks.
    PooledVector<SceneObject*> children_;
    PooledVector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
