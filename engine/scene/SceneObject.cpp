/*
 * Keeps a node of the scene tree consistent as it is moved, reparented or switched on and off.
 * Local pose writes stamp the object and mark the world transforms below it stale; nothing is
 * recomputed until a world getter reaches localToWorld, which works upwards to the nearest fresh
 * ancestor. SetActive and SetParent both end in RefreshActive, which settles the flags of the
 * subtree before the scene runs hooks. The stamp counter, the change buffer and the one kept
 * inverse live in the scene, and const getters write caches, so this code relies on a single
 * thread.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/internal/Affine.h"
#include "engine/core/Assert.h"
#include "engine/core/Euler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace engine {

static_assert(sizeof(SceneObject) == 192, "three cache lines: see the layout in the header");

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), handle_(HandleTable::Acquire()), name_(name) {}

SceneObject::~SceneObject() { HandleTable::Release(handle_); }

void SceneObject::SetLayer(int layer) {
    ENGINE_ASSERT(layer >= -1 && layer < Layers::kCount);  // -1: a name no layer has
    if (layer == layer_) return;
    layer_ = static_cast<int8_t>(layer);
    if (watched_) scene_->watchHook_(*this);
}

// Defined here because the header only forward-declares Component, while its look-up templates
// need the destroyed flag.
bool SceneObject::IsGone(const Component& c) { return c.destroyed_; }

// Looks at the component's own flags only; Walk has already tested whether the object is active.
bool SceneObject::Counts(const Component& c, bool includeInactive) const {
    return !c.destroyed_ && (includeInactive || c.enabled_);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    // Taken before the move empties the pointer. The component stays where it is when components_
    // grows, so the reference holds to the end.
    Component& c = *component;
    c.object_ = this;
    c.handle_ = HandleTable::Acquire();
    components_.push_back(std::move(component));
    scene_->OnAttached(c);
    return c;
}

void SceneObject::SetActive(bool active) {
    // The flag is stored even under an inactive parent; RefreshActive then finds nothing to
    // change, and the new value takes effect once the parent becomes active.
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Recomputes activeInHierarchy below this object first, so that hooks see the final flags,
// then delivers the hooks of each change in hierarchy order.
void SceneObject::RefreshActive(bool parentActive) {
    std::vector<SceneObject*>& changed = scene_->activeChanges_;
    // Entries from here on belong to this call. If an outer call holds entries 0 to 2, a change
    // made by one of its hooks starts at 3 and shrinks the buffer back to 3, leaving the outer
    // loop's range intact.
    const size_t first = changed.size();
    CollectActiveChanges(parentActive, changed);
    const size_t end = changed.size();
    for (size_t k = first; k < end; ++k) {
        SceneObject* o = changed[k];  // by index: a nested change may grow the buffer
        // Reads the flag as it is now, not as it was when collected, since an earlier hook may
        // have switched this object again.
        if (o->activeInHierarchy_) {
            for (const auto& c : o->components_) scene_->Enlist(*c);
            if (!scene_->building()) scene_->WakeAndEnable(*o);
        } else {
            scene_->delistDue_ = true;
            // The size is read again each turn because a disable hook may add components to this
            // object and move the array.
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component& c = *o->components_[i];
                scene_->StopRoutines(c);
                scene_->NotifyDisabled(c);
            }
        }
    }
    changed.resize(first);
}

void SceneObject::CollectActiveChanges(bool parentActive, std::vector<SceneObject*>& changed) {
    const bool now = parentActive && activeSelf_ && !destroyed_;
    // A child's flag depends only on its parent's and its own, so an unchanged object means an
    // unchanged subtree. A child switched off itself stays false when its parent turns on, and
    // nothing below it is visited.
    if (now == activeInHierarchy_) return;
    SetActiveInHierarchy(now);
    changed.push_back(this);
    for (SceneObject* child : children_) child->CollectActiveChanges(now, changed);
}

void SceneObject::SetActiveInHierarchy(bool active) {
    activeInHierarchy_ = active;
    for (const auto& c : components_) c->objectActive_ = active;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // Runs before anything is modified, so a refused parent leaves the tree as it was. Starting at
    // parent itself also catches an object given itself as parent.
    for (SceneObject* p = parent; p; p = p->parent_) ENGINE_CHECK_OR_RETURN(p != this);  // its own ancestor
    // World values must be read before parent_ changes, as they are derived through the old
    // parent.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    scene_->Detach(*this);
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    else scene_->roots_.push_back(this);
    if (keepWorldPose) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 ps = parent ? parent->lossyScale() : glm::vec3(1.f);
        // Divides axis by axis: world scale 2 under a parent of scale 4 gives 0.5. The floor keeps
        // a parent flattened to 0 from causing a division by zero.
        SetLocalScale(worldScale / glm::max(ps, glm::vec3(1e-6f)));
        StampPose();  // the cached world transforms stand: the pose was kept
    } else {
        PoseChanged();
    }
    // Comes last so that hooks find the new parent and the final pose.
    RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

int SceneObject::SiblingIndex() const {
    auto indexIn = [this](const auto& list) {
        return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    };
    return parent_ ? indexIn(parent_->children_) : indexIn(scene_->roots_);
}

void SceneObject::SetSiblingIndex(int index) {
    auto move = [this, index](auto& list) {
        const auto from = std::find(list.begin(), list.end(), this);
        const auto to = list.begin() + std::clamp(index, 0, static_cast<int>(list.size()) - 1);
        // Rotating only the span between both places keeps the others in order. In A B C D, moving
        // B to 3 gives A C D B, and moving D to 1 gives A D B C.
        if (from < to) std::rotate(from, from + 1, to + 1);
        else std::rotate(to, from, from + 1);
    };
    if (parent_) move(parent_->children_);
    else move(scene_->roots_);
}

// Searches direct children only and returns the first match in sibling order, inactive ones
// included.
SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (SceneObject* child : children_)
        if (!child->destroyed_ && child->name_.str() == name) return child;
    return nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) {
    SceneObject* current = this;
    while (current && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // Going above a root gives null, which ends the loop and is returned. Empty parts are
        // skipped, so "Body//Head" and "Body/Head" lead to the same object.
        if (part == "..") current = current->parent_;
        else if (!part.empty() && part != ".") current = current->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current;
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name_.str() : name_.str(); }

// A world transform is only ever computed after its parent's, so a dirty object's whole subtree
// is dirty already and the walk stops there: a pose written bone by bone down a chain costs
// one visit per bone, not one per bone below it.
// A stamp from the scene's count, not a count of its own: a child's version is the largest
// stamp above it, which a new parent could otherwise make smaller.
void SceneObject::StampPose() {
    // An object stamped 7 under a parent stamped 9 has version 9. Moved under one stamped 4 it
    // would fall back to 7, but the fresh stamp, say 10, exceeds those given before.
    poseStamp_ = ++scene_->poseChanges_;
    if (watched_) scene_->watchHook_(*this);
}

void SceneObject::PoseChanged() {
    StampPose();
    MarkWorldDirty();
}

void SceneObject::MarkWorldDirty() {
    if (worldDirty_) return;
    worldDirty_ = true;
    if (watched_) scene_->watchHook_(*this);
    // Siblings lie apart: ask for all of them before the first is visited.
    for (const SceneObject* child : children_) __builtin_prefetch(child, 1);
    for (SceneObject* child : children_) child->MarkWorldDirty();
}

// Writing the value it already has (a held pose, a character standing still) keeps the
// cached world transforms below.
void SceneObject::SetLocalPosition(const glm::vec3& p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    PoseChanged();
}

void SceneObject::SetLocalRotation(const glm::quat& r) {
    // Normalised before the comparison because the stored value is; a held rotation passed in
    // unnormalised would otherwise look like a change.
    const glm::quat n = glm::normalize(r);
    if (n == localRotation_) return;
    localRotation_ = n;
    PoseChanged();
}

void SceneObject::SetLocalScale(const glm::vec3& s) {
    if (s == localScale_) return;
    localScale_ = s;
    PoseChanged();
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

void SceneObject::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuatFromEulerDegrees(degrees)); }
glm::vec3 SceneObject::localEulerAngles() const { return EulerDegreesFromQuat(localRotation_); }
void SceneObject::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEulerDegrees(degrees)); }
glm::vec3 SceneObject::eulerAngles() const { return EulerDegreesFromQuat(rotation()); }

const glm::mat4& SceneObject::localToWorld() const {
    if (worldDirty_) {
        const LocalAxes local = AxesOf(localPosition_, localRotation_, localScale_);
        if (parent_) {
            localToWorld_ = ComposeUnder(parent_->localToWorld(), local);
            // Reads the parent's cached rotation directly, which is only current because the
            // localToWorld call above has just refreshed it.
            worldRotation_ = parent_->worldRotation_ * localRotation_;
        } else {
            localToWorld_ = glm::mat4(glm::vec4(local.x, 0.f), glm::vec4(local.y, 0.f), glm::vec4(local.z, 0.f),
                                      glm::vec4(local.position, 1.f));
            worldRotation_ = localRotation_;
        }
        worldDirty_ = false;
    }
    return localToWorld_;
}

glm::mat4 SceneObject::worldToLocal() const {
    Scene::KeptInverse& kept = scene_->keptInverse_;
    const uint64_t version = transformVersion();
    // The version covers the ancestors too, so a move anywhere above forces a new inverse. The
    // result is returned by value since the next object asked overwrites this single entry.
    if (kept.object != this || kept.handle != handle_ || kept.version != version)
        kept = {this, handle_, version, glm::inverse(localToWorld())};
    return kept.matrix;
}

glm::vec3 SceneObject::position() const { return glm::vec3(localToWorld()[3]); }

glm::quat SceneObject::rotation() const {
    // Called for its side effect: it brings worldRotation_ up to date.
    localToWorld();
    return worldRotation_;
}

glm::vec3 SceneObject::lossyScale() const {
    const glm::mat4& m = localToWorld();
    // Lengths of the matrix's axes, so a mirrored axis of scale -2 reads as 2.
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

void SceneObject::SetPosition(const glm::vec3& p) {
    // A local position is expressed in the parent's space: under an unrotated parent at x = 10
    // with scale 2, world x = 14 is stored as 2.
    SetLocalPosition(parent_ ? glm::vec3(parent_->worldToLocal() * glm::vec4(p, 1.f)) : p);
}

void SceneObject::SetRotation(const glm::quat& r) {
    // Solves world = parent * local for local, hence the inverse on the left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

glm::vec3 SceneObject::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorld() * glm::vec4(p, 1.f));
}
glm::vec3 SceneObject::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocal() * glm::vec4(p, 1.f));
}
// Applies rotation alone, so unlike TransformPoint neither scale nor position affects the result.
glm::vec3 SceneObject::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 SceneObject::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 SceneObject::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 SceneObject::up() const { return rotation() * glm::vec3(0, 1, 0); }

}  // namespace engine
