/*
 * Frees a component's storage, switches it on and off, and passes its routines to the scene.
 * SetEnabled changes the flag before the scene updates its lists and delivers the hook, so
 * OnEnable and OnDisable already see the new value.
 */
#include "engine/scene/Component.h"

#include "engine/core/Assert.h"
#include "engine/scene/ComponentPools.h"
#include "engine/scene/Scene.h"

namespace engine {

Component::Component() = default;
static_assert(sizeof(Component) <= 40, "the packed fields of Component.h");

Component::~Component() { HandleTable::Release(handle_); }

// The storage starts at the most derived object, which need not be where its Component is.
void Component::operator delete(Component* component, std::destroying_delete_t) {
    // Pool and storage are read first, since after the destructor neither the field nor
    // dynamic_cast can be used.
    const uint16_t pool = component->storagePool_;
    void* storage = dynamic_cast<void*>(component);
    component->~Component();
    if (pool) ComponentPools::Release(pool, storage);
    else ::operator delete(storage);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    ENGINE_CHECK_OR_RETURN(object_);
    Scene& scene = object_->scene();
    // Disabling only marks the lists for clean-up in EndFrame, as a dispatch may be walking them.
    if (enabled) scene.Enlist(*this);
    else scene.delistDue_ = true;
    // While building, OnEnable is left to the activation that ends the build.
    if (scene.building() || !object_->activeInHierarchy()) return;
    if (enabled) scene.NotifyEnabled(*this);
    else scene.NotifyDisabled(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::StartRoutine(Routine routine) { object_->scene().AddRoutine(*this, std::move(routine)); }

void Component::StopAllRoutines() { object_->scene().StopRoutines(*this); }

void Component::Update() { unusedHooks_ |= kUpdate; }
void Component::LateUpdate() { unusedHooks_ |= kLateUpdate; }
void Component::FixedUpdate() { unusedHooks_ |= kFixedUpdate; }
void Component::OnTriggerEnter(Collider&) { unusedHooks_ |= kTriggerEnter; }
void Component::OnTriggerStay(Collider&) { unusedHooks_ |= kTriggerStay; }
void Component::OnTriggerExit(Collider&) { unusedHooks_ |= kTriggerExit; }

}  // namespace engine
