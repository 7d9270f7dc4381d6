#pragma once
#include <cstdint>
#include <new>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"

namespace engine {

class Collider;
class SceneObject;
class Scene;

// A behaviour on a scene object. The scene calls the lifecycle hooks:
//   Awake        once, when the object is first active after being built
//   OnEnable     each time the component becomes active and enabled
//   Start        once, before the first Update
//   Update       every frame;  LateUpdate after every frame's updates
//   FixedUpdate  every physics step, before the step
//   OnDisable    each time it stops being active and enabled
//   OnDestroy    when destroyed (only if it had awoken)
// Inactive objects and disabled components get no per-frame or physics calls.
class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    // Destroys the component and frees it where it came from: its type's pool or the heap.
    static void operator delete(Component* component, std::destroying_delete_t);

    SceneObject& object() const { return *object_; }
    Handle handle() const { return handle_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }

    template <class T>
    T* GetComponent() const;

    // Runs the routine up to its first co_await now; it is stopped when this component is
    // destroyed or its object becomes inactive.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    // Trigger contacts, delivered after each physics step (see engine/physics).
    virtual void OnTriggerEnter(Collider& other);
    virtual void OnTriggerStay(Collider& other);
    virtual void OnTriggerExit(Collider& other);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend struct PhysicsStep;
    friend class ComponentPools;

    // Hooks a type does not override are dropped from dispatch after their first call; the
    // physics world skips trigger hooks it has seen to be the default (so an override never
    // calls the default one).
    enum Hook : uint8_t {
        kUpdate = 1,
        kLateUpdate = 2,
        kFixedUpdate = 4,
        kTriggerEnter = 8,
        kTriggerStay = 16,
        kTriggerExit = 32,
    };

    // Packed into 40 bytes with the vtable pointer, two to spare for a derived type's
    // first small fields: a character carries about a hundred components.
    SceneObject* object_ = nullptr;
    Handle handle_;
    // Creation order in its scene, the order of every dispatch list; 48 bits last years of a
    // million new components a second.
    uint64_t order_ : 48 = 0;
    uint64_t storagePool_ : 16 = 0;  // the ComponentPools pool it came from, 0 for the heap
    uint32_t routineCount_ = 0;
    uint8_t listed_ : 3 = 0;  // the hooks whose dispatch lists hold it
    bool enabled_ : 1 = true;
    bool awoken_ : 1 = false;
    bool started_ : 1 = false;
    bool enabledNotified_ : 1 = false;  // OnEnable delivered and not yet matched by OnDisable
    bool destroyed_ : 1 = false;
    // Its object's activeInHierarchy, kept with the object's: the dispatch walk tests every
    // listed component and would otherwise read each one's object too.
    bool objectActive_ : 1 = false;
    uint8_t unusedHooks_ : 6 = 0;
    bool startQueued_ : 1 = false;  // in the scene's list of components that may start
};

}  // namespace engine

#include "engine/scene/SceneObject.h"

template <class T>
T* engine::Component::GetComponent() const {
    return object_->GetComponent<T>();
}
