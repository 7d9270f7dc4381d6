/*
 * Keeps the enabled virtual cameras of the current Runtime, picks the live one and moves each
 * after its targets. CameraBrain calls UpdateState on all of them and then reads the state of the
 * one Live returns. That state is the object's own transform, so a camera without targets simply
 * keeps the pose it was given.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/assets/Reflect.h"
#include "engine/input/Screen.h"
#include "engine/render/internal/ComponentList.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

struct VirtualCameras {
    std::vector<VirtualCamera*> list;  // in enabling order
    uint64_t enabled = 0;              // enablings so far
};

std::vector<VirtualCamera*>& cameras() { return Runtime::Current().State<VirtualCameras>().list; }
uint64_t& enableCounter() { return Runtime::Current().State<VirtualCameras>().enabled; }

}  // namespace

// Takes a camera destroyed while still enabled off the list, which would otherwise hold a dangling
// pointer.
VirtualCamera::~VirtualCamera() { OnDisable(); }

const std::vector<VirtualCamera*>& VirtualCamera::All() { return cameras(); }

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    // Highest priority wins, and among equals the most recently enabled. Enabling numbers are not
    // reused, so list order never decides.
    for (VirtualCamera* c : cameras())
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->enableOrder_ > best->enableOrder_))
            best = c;
    return best;
}

void VirtualCamera::OnEnable() {
    enableOrder_ = ++enableCounter();
    // Makes the next update snap to the target, even if the camera tracked it before being
    // disabled.
    tracking_ = false;
    OrderedAdd(cameras(), *this);
}

void VirtualCamera::OnDisable() { OrderedRemove(cameras(), *this); }

glm::vec3 VirtualCamera::FramedOffset() const {
    if (minHalfWidth <= 0.f || Screen::width() <= 0 || Screen::height() <= 0) return followOffset;
    // How far the offset puts the camera behind the target along its own view direction. At zero
    // or less the target is not in front, and scaling the offset could not widen the view.
    const float depth = -glm::dot(followOffset, object().forward());
    if (depth <= 1e-4f) return followOffset;
    const float aspect = static_cast<float>(Screen::width()) / Screen::height();
    const float tanHalf = std::tan(glm::radians(std::clamp(fieldOfView, 1.f, 179.f)) * 0.5f);
    // The visible half-width at a depth is depth * tanHalf * aspect, solved here for depth. With
    // minHalfWidth 5, a 60 degree field of view and aspect 0.5, it is about 17.3, so an offset of
    // depth 10 grows 1.73 times. A wide screen needs less and keeps the offset as it is: the
    // camera only ever backs away.
    const float needed = minHalfWidth / (tanHalf * aspect);
    return needed > depth ? followOffset * (needed / depth) : followOffset;
}

void VirtualCamera::UpdateState(float dt, bool snap) {
    SceneObject& o = object();
    if (const SceneObject* target = follow.get()) {
        const glm::vec3 goal = target->position() + FramedOffset();
        glm::vec3 p = o.position();
        for (int axis = 0; axis < 3; ++axis) {
            // Exponential approach: frame-rate independent, never overshoots.
            const float k = snap || damping[axis] <= 0.f ? 1.f : 1.f - std::exp(-std::max(dt, 0.f) / damping[axis]);
            p[axis] += (goal[axis] - p[axis]) * k;
        }
        o.SetPosition(p);
    }
    if (const SceneObject* target = lookAt.get()) {
        // Aiming comes after the move so that it uses the new position. A target almost at the
        // camera gives no usable direction, and the rotation is left alone.
        const glm::vec3 direction = target->position() - o.position();
        if (glm::length(direction) > 1e-5f) {
            const glm::vec3 dir = glm::normalize(direction);
            // Looking nearly straight up or down would make the usual up vector parallel to the
            // view and the rotation undefined, so Z takes its place.
            const glm::vec3 up = std::abs(dir.y) > 0.999f ? glm::vec3(0.f, 0.f, 1.f) : glm::vec3(0.f, 1.f, 0.f);
            o.SetRotation(glm::quatLookAtLH(dir, up));
        }
    }
    tracking_ = true;
}

glm::vec3 VirtualCamera::statePosition() const { return object().position(); }

glm::quat VirtualCamera::stateRotation() const { return object().rotation(); }

ENGINE_COMPONENT(VirtualCamera, engine::Component) {
    t.Field("priority", &VirtualCamera::priority);
    t.Field("follow", &VirtualCamera::follow);
    t.Field("lookAt", &VirtualCamera::lookAt);
    t.Field("followOffset", &VirtualCamera::followOffset);
    t.Field("damping", &VirtualCamera::damping);
    t.Field("fieldOfView", &VirtualCamera::fieldOfView);
    t.Field("minHalfWidth", &VirtualCamera::minHalfWidth);
}

}  // namespace engine
