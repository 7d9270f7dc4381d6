#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {
// How far ahead the dispatch walk asks for a component, and for the transform lines of the
// object of one half as far ahead (by then its component's line has come).
constexpr size_t kPrefetchAhead = 16;

// A list that has fallen to a quarter of its storage gives the rest back. A crowd built at once
// is started in one frame: every new component waits for its Start and is listed for every hook
// until its first call shows which hooks it does not override, so each of these lists once held
// all of the scene's components. Room for twice what is left, and never less than a few
// thousand entries, so that lists which swing by less than that never allocate again.
void ReleaseSlack(std::vector<Component*>& list) {
    constexpr size_t kAlwaysKept = 4096;
    if (list.capacity() <= kAlwaysKept || list.size() >= list.capacity() / 4) return;
    std::vector<Component*> kept;
    kept.reserve(std::max(2 * list.size(), kAlwaysKept));
    kept.assign(list.begin(), list.end());
    list.swap(kept);
}
}  // namespace

Scene::Scene() = default;

Scene::~Scene() {
    // Every live object leaves through the destroy path, so that components unregister from the
    // engine's systems (physics, animation, audio) before their memory goes.
    const std::vector<SceneObject*> roots = roots_;
    for (SceneObject* root : roots) Destroy(*root);
    EndFrame();
    for (auto& entry : routines_)
        if (entry.handle) entry.handle.destroy();
    routines_.clear();
    for (SceneObject* o : objects_) objectPool_.Release(o);  // made by the teardown's own hooks
}

Scene& Scene::Current() { return Runtime::Current().scene(); }
bool Scene::HasCurrent() { return Runtime::HasCurrent(); }

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    objects_.push_back(new (objectPool_.Allocate()) SceneObject(*this, std::move(name)));
    SceneObject& o = *objects_.back();
    o.parent_ = parent;
    if (parent) {
        parent->children_.push_back(&o);
        o.activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        roots_.push_back(&o);
    }
    return o;
}

void Scene::OnAttached(Component& c) {
    c.order_ = nextOrder_++;
    c.objectActive_ = c.object_->activeInHierarchy_;
    ++componentCount_;
    QueueStart(c);
    if (building() || !c.object_->activeInHierarchy_) return;
    WakeAndEnable(c);
}

void Scene::WakeAndEnable(SceneObject& object) {
    for (size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i)
        WakeAndEnable(*object.components_[i]);
}

void Scene::WakeAndEnable(Component& c) {
    if (c.destroyed_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    if (c.enabled_ && !c.destroyed_ && c.object_->activeInHierarchy_) NotifyEnabled(c);
}

void Scene::NotifyEnabled(Component& c) {
    if (c.enabledNotified_) return;
    c.enabledNotified_ = true;
    c.OnEnable();
}

void Scene::NotifyDisabled(Component& c) {
    delistDue_ = true;
    if (!c.enabledNotified_) return;
    c.enabledNotified_ = false;
    c.OnDisable();
}

void Scene::BeginBuild() { ++buildDepth_; }

void Scene::EndBuild(SceneObject& root) {
    if (--buildDepth_ == 0) ActivateTree(root);
}

void Scene::ActivateTree(SceneObject& root) {
    std::vector<SceneObject*> order;
    root.Walk(false, [&](const SceneObject& o) {
        order.push_back(const_cast<SceneObject*>(&o));
        return true;
    });
    for (SceneObject* o : order) WakeAndEnable(*o);
}

void Scene::Destroy(SceneObject& object) {
    if (object.destroyed_) return;
    DestroyTree(object);
}

void Scene::DestroyTree(SceneObject& object) {
    ++objectDestroys_;
    std::vector<SceneObject*> order;
    object.Walk(true, [&](const SceneObject& o) {
        order.push_back(const_cast<SceneObject*>(&o));
        return true;
    });
    // Everything below stops at once: flags first, so that hooks see the whole tree gone.
    for (SceneObject* o : order) {
        o->destroyed_ = true;
        o->SetActiveInHierarchy(false);
    }
    for (SceneObject* o : order) {
        for (size_t i = 0; i < o->components_.size(); ++i) DestroyComponentNow(*o->components_[i]);
        HandleTable::Release(o->handle_);
    }
    anyDestroyed_ = true;
}

void Scene::Destroy(Component& component) {
    if (component.destroyed_) return;
    DestroyComponentNow(component);
    anyDestroyed_ = true;
}

void Scene::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    StopRoutines(c);
    NotifyDisabled(c);
    c.destroyed_ = true;
    ++componentsToFree_;
    HandleTable::Release(c.handle_);
    if (c.awoken_) c.OnDestroy();
}

void Scene::AddRoutine(Component& owner, Routine routine) {
    Routine::HandleType h = routine.Release();
    ENGINE_CHECK_OR_RETURN(h);
    // A routine cannot start on a destroyed component or an inactive object.
    if (owner.destroyed_ || !owner.object_->activeInHierarchy_) {
        h.destroy();
        return;
    }
    routines_.push_back(RoutineEntry{h, &owner});
    ++owner.routineCount_;
    ResumeIfDue(routines_.size() - 1);
}

void Scene::StopRoutines(Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (auto& entry : routines_)
        if (entry.owner == &owner && !entry.stopped) {
            entry.stopped = true;
            --owner.routineCount_;
        }
}

void Scene::ResumeIfDue(size_t entryIndex) {
    if (routines_[entryIndex].stopped) return;
    Routine::HandleType h = routines_[entryIndex].handle;
    while (h.promise().wake == Routine::Wake::Child && h.promise().child) h = h.promise().child;
    auto& p = h.promise();
    bool due = false;
    switch (p.wake) {
        case Routine::Wake::Ready: due = true; break;
        case Routine::Wake::Frame: due = Time::frameCount() >= p.wakeFrame; break;
        case Routine::Wake::ScaledTime: due = Time::time() >= p.wakeTime - 1e-9; break;
        case Routine::Wake::UnscaledTime: due = Time::unscaledTime() >= p.wakeTime - 1e-9; break;
        case Routine::Wake::Until: due = (*p.until)(); break;
        case Routine::Wake::Child: due = false; break;
    }
    if (!due) return;
    p.wake = Routine::Wake::Ready;
    ++runningRoutines_;
    h.resume();
    --runningRoutines_;
    RoutineEntry& entry = routines_[entryIndex];  // the list may have grown during the resume
    if (!entry.stopped && entry.handle.done()) {
        entry.stopped = true;
        --entry.owner->routineCount_;
    }
}

void Scene::RunRoutines() {
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) ResumeIfDue(i);
    // Finished and stopped routines are freed here, never while one of them is running.
    if (runningRoutines_ == 0) {
        std::erase_if(routines_, [](RoutineEntry& e) {
            if (!e.stopped) return false;
            e.handle.destroy();
            return true;
        });
    }
}

bool Scene::Runs(const Component& c, uint8_t hook) {
    return !c.destroyed_ && c.started_ && c.enabled_ && c.objectActive_ && !(c.unusedHooks_ & hook);
}

std::vector<Component*>& Scene::ListOf(uint8_t hook) {
    return hook == Component::kUpdate       ? updateList_
           : hook == Component::kLateUpdate ? lateUpdateList_
                                            : fixedUpdateList_;
}

void Scene::Enlist(Component& c) {
    if (!c.started_) {
        QueueStart(c);
        return;
    }
    for (const uint8_t hook : {Component::kUpdate, Component::kLateUpdate, Component::kFixedUpdate}) {
        if ((c.listed_ & hook) || !Runs(c, hook)) continue;
        std::vector<Component*>& list = ListOf(hook);
        const auto at = std::lower_bound(list.begin(), list.end(), c.order_, OrderBefore);
        const size_t index = static_cast<size_t>(at - list.begin());
        list.insert(at, &c);
        c.listed_ |= hook;
        // Earlier in creation order than the component being called: its turn has passed.
        if (pass_ && pass_->list == &list && index <= pass_->index) ++pass_->index;
    }
}

void Scene::DelistStopped() {
    if (!delistDue_) return;
    delistDue_ = false;
    for (const uint8_t hook : {Component::kUpdate, Component::kLateUpdate, Component::kFixedUpdate}) {
        std::erase_if(ListOf(hook), [hook](Component* c) {
            if (Runs(*c, hook)) return false;
            c->listed_ &= static_cast<uint8_t>(~hook);
            return true;
        });
        ReleaseSlack(ListOf(hook));
    }
}

void Scene::DispatchHook(std::vector<Component*>& list, uint8_t hook) {
    Pass pass{&list, 0};
    Pass* outer = pass_;
    pass_ = &pass;
    for (; pass.index < list.size(); ++pass.index) {
        // The components of a crowd and their objects are far apart: ask for them a few turns
        // ahead, as most updates read their object's transform.
        if (pass.index + kPrefetchAhead < list.size()) __builtin_prefetch(list[pass.index + kPrefetchAhead]);
        if (pass.index + kPrefetchAhead / 2 < list.size()) {
            const auto* object = reinterpret_cast<const char*>(list[pass.index + kPrefetchAhead / 2]->object_);
            __builtin_prefetch(object);
            __builtin_prefetch(object + 64);
        }
        Component* c = list[pass.index];
        if (!Runs(*c, hook)) continue;
        switch (hook) {
            case Component::kUpdate: c->Update(); break;
            case Component::kLateUpdate: c->LateUpdate(); break;
            case Component::kFixedUpdate: c->FixedUpdate(); break;
        }
        if (c->unusedHooks_ & hook) delistDue_ = true;
    }
    pass_ = outer;
}

void Scene::DispatchFixedUpdate() {
    RunPendingStarts();
    Time::SetInFixedStep(true);
    DispatchHook(fixedUpdateList_, Component::kFixedUpdate);
    Time::SetInFixedStep(false);
}

void Scene::DispatchUpdate() {
    RunPendingStarts();
    DispatchHook(updateList_, Component::kUpdate);
}

bool Scene::OrderBefore(const Component* c, uint64_t order) { return c->order_ < order; }

void Scene::QueueStart(Component& c) {
    if (c.startQueued_ || c.destroyed_) return;
    c.startQueued_ = true;
    if (startPass_ && c.order_ < startPass_->endOrder && c.order_ > starting_[startPass_->index]->order_) {
        const auto from = starting_.begin() + static_cast<std::ptrdiff_t>(startPass_->index) + 1;
        starting_.insert(std::lower_bound(from, starting_.end(), c.order_, OrderBefore), &c);
        return;
    }
    startQueue_.push_back(&c);
}

// Start comes before a component's first FixedUpdate or Update, whichever is first, in creation
// order. A pass looks only at the components queued since the last one (attached, enabled or
// activated before their Start), so components waiting on inactive objects cost nothing until
// they are activated; those that are still not active and enabled leave the queue and are
// queued again by the change that makes them so.
void Scene::RunPendingStarts() {
    if (startQueue_.empty()) return;
    starting_.swap(startQueue_);
    const auto byOrder = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
    if (!std::is_sorted(starting_.begin(), starting_.end(), byOrder))
        std::sort(starting_.begin(), starting_.end(), byOrder);
    StartPass pass{0, nextOrder_};
    startPass_ = &pass;
    for (; pass.index < starting_.size(); ++pass.index) {
        Component* c = starting_[pass.index];
        c->startQueued_ = false;
        if (!c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
        Enlist(*c);
    }
    startPass_ = nullptr;
    starting_.clear();
    ReleaseSlack(starting_);
}

void Scene::DispatchLateUpdate() { DispatchHook(lateUpdateList_, Component::kLateUpdate); }

void Scene::Detach(SceneObject& object) {
    if (object.parent_) object.parent_->children_.Erase(&object);
    else std::erase(roots_, &object);
}

void Scene::EndFrame() {
    DelistStopped();
    if (!anyDestroyed_) return;
    anyDestroyed_ = false;
    if (runningRoutines_ == 0) {
        std::erase_if(routines_, [](RoutineEntry& e) {
            if (!e.stopped) return false;
            e.handle.destroy();
            return true;
        });
    }
    componentCount_ -= componentsToFree_;
    componentsToFree_ = 0;
    std::erase_if(startQueue_, [](Component* c) { return c->destroyed_; });
    // Unlink destroyed objects from live parents first, then free them.
    for (SceneObject* o : objects_) {
        if (o->destroyed_) {
            if (!o->parent_ || !o->parent_->destroyed_) Detach(*o);
        } else {
            o->components_.EraseIf([](const std::unique_ptr<Component>& c) { return c->destroyed_; });
        }
    }
    std::erase_if(objects_, [this](SceneObject* o) {
        if (!o->destroyed_) return false;
        objectPool_.Release(o);
        return true;
    });
}

}  // namespace engine
