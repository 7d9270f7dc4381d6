#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SlotPool.h"

namespace engine {

// Owns every scene object and runs the per-object phases of the runtime's frame. Structural
// changes made while a phase iterates (new objects, destroys) are safe: new components join the
// dispatch lists and get Start in the next update phase; destroyed ones stop at once and are
// freed in EndFrame.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene of the current runtime.
    static Scene& Current();
    static bool HasCurrent();

    // A new active object at the root, or under parent (local pose at the origin).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    const std::vector<SceneObject*>& roots() const { return roots_; }

    // While building a tree (a template), lifecycle hooks wait; EndBuild runs Awake and OnEnable
    // for the active part of root's tree in hierarchy order.
    void BeginBuild();
    void EndBuild(SceneObject& root);
    bool building() const { return buildDepth_ > 0; }

    // Deferred destroy: stops at once (OnDisable, OnDestroy, handles turn none), freed in EndFrame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);

    // The first component of type T in the scene's active objects, in hierarchy order.
    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        for (SceneObject* root : roots_)
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    // Frame phases, called by the runtime's frame in this order.
    void DispatchFixedUpdate();
    void DispatchUpdate();  // pending Starts first, then Update in creation order
    void RunRoutines();
    void DispatchLateUpdate();
    void EndFrame();  // frees what was destroyed this frame

    // Counts Destroy calls that reached live objects: a holder of object pointers need only
    // check their handles again when it has moved.
    uint64_t objectDestroys() const { return objectDestroys_; }
    // Called for watched objects (SceneObject::watched): a change of the pose, the world
    // transform turning stale and a change of the layer.
    using WatchHook = void (*)(SceneObject&);
    void SetWatchHook(WatchHook hook) { watchHook_ = hook; }

    size_t ObjectCount() const { return objects_.size(); }
    size_t ComponentCount() const { return componentCount_; }
    size_t RoutineCount() const { return routines_.size(); }

private:
    friend class SceneObject;
    friend class Component;

    struct RoutineEntry {
        Routine::HandleType handle;
        Component* owner;
        bool stopped = false;
    };

    void OnAttached(Component& c);
    void ActivateTree(SceneObject& root);
    // Awakes each component of an active object once and enables it, in order, stopping when
    // a hook leaves the object inactive.
    void WakeAndEnable(SceneObject& object);
    void WakeAndEnable(Component& c);
    void NotifyEnabled(Component& c);
    void NotifyDisabled(Component& c);
    void AddRoutine(Component& owner, Routine routine);
    void StopRoutines(Component& owner);
    void DestroyTree(SceneObject& object);
    void DestroyComponentNow(Component& c);
    void ResumeIfDue(size_t entryIndex);
    // Queues a component that has not started and may now be active and enabled. Inside a start
    // pass, one later in creation order than the component starting joins that pass.
    void QueueStart(Component& c);
    void RunPendingStarts();
    // The dispatch lists hold, in creation order, the components that run the hook: started,
    // enabled, on an active object, not destroyed, overriding it. Each change that can make a
    // component run again enlists it; those that stop running leave the lists at EndFrame
    // (they are skipped until then), so a list costs what runs, not what exists.
    static bool Runs(const Component& c, uint8_t hook);
    static bool OrderBefore(const Component* c, uint64_t order);  // for searches by creation order
    std::vector<Component*>& ListOf(uint8_t hook);
    void Enlist(Component& c);
    void DelistStopped();
    void DispatchHook(std::vector<Component*>& list, uint8_t hook);
    void Detach(SceneObject& object);

    SlotPool<SceneObject> objectPool_;
    std::vector<SceneObject*> objects_;  // creation order
    std::vector<SceneObject*> roots_;
    // Components attached and not yet freed, and those of them destroyed since the last
    // EndFrame: a count, not a list of every component, which only the count was read from.
    size_t componentCount_ = 0;
    size_t componentsToFree_ = 0;
    std::vector<Component*> updateList_;
    std::vector<Component*> lateUpdateList_;
    std::vector<Component*> fixedUpdateList_;
    // The list being dispatched and the index of the component being called: a component
    // enlisted during the pass is called in it when it comes later in creation order.
    struct Pass {
        const std::vector<Component*>* list;
        size_t index;
    };
    Pass* pass_ = nullptr;
    uint64_t nextOrder_ = 0;
    WatchHook watchHook_ = [](SceneObject&) {};
    uint64_t poseChanges_ = 0;  // counts the local pose changes of its objects, for their versions
    // The last world-to-local matrix worked out, kept while its object's transform version
    // stands: a crowd's characters are placed one after another under one parent, whose
    // inverse is then worked out once a frame rather than once a character. The handle tells a
    // new object in a freed one's place apart: under the same parent it can have its version.
    struct KeptInverse {
        const SceneObject* object = nullptr;
        Handle handle;
        uint64_t version = 0;
        glm::mat4 matrix{1.f};
    };
    KeptInverse keptInverse_;
    uint64_t objectDestroys_ = 0;
    bool delistDue_ = false;  // some listed component may have stopped running
    // Objects whose active state a SetActive or SetParent changed, shared by nested changes (a
    // hook that activates something appends past the outer call's entries and takes them off
    // again), so a toggle allocates nothing once the buffer has grown.
    std::vector<SceneObject*> activeChanges_;
    // Components that may have become startable since the last start pass (each once: its
    // startQueued_ bit), and the pass's batch in creation order with the index being started
    // and the first creation number made during the pass, which waits for the next one.
    std::vector<Component*> startQueue_;
    std::vector<Component*> starting_;
    struct StartPass {
        size_t index;
        uint64_t endOrder;
    };
    StartPass* startPass_ = nullptr;
    std::vector<RoutineEntry> routines_;
    bool anyDestroyed_ = false;
    int buildDepth_ = 0;
    int runningRoutines_ = 0;
};

// Shorthands for the current scene.
inline void Destroy(SceneObject& object) { object.scene().Destroy(object); }
inline void Destroy(Component& component) { component.object().scene().Destroy(component); }

}  // namespace engine
