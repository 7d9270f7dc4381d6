/*
 * Tracks the enabled cameras in the current Runtime and converts between world space, clip space
 * and screen pixels. Drawing and WorldToScreenPoint go through viewProjection, which includes
 * viewOffset; the pixel-to-world functions and InView work from the object's pose and the field of
 * view alone. Both paths clamp the field of view to 1 to 179 degrees, so a change to one clamp
 * must be made in the other.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Reflect.h"
#include "engine/input/Screen.h"
#include "engine/render/internal/ComponentList.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// In enabling order.
std::vector<Camera*>& cameras() { return Runtime::Current().State<std::vector<Camera*>>(); }

}  // namespace

Camera::~Camera() { OnDisable(); }

Camera* Camera::main() { return cameras().empty() ? nullptr : cameras().front(); }

void Camera::OnEnable() { OrderedAdd(cameras(), *this); }

// When the front camera leaves, main() becomes the next one in enabling order.
void Camera::OnDisable() { OrderedRemove(cameras(), *this); }

float Camera::aspect() const {
    return Screen::width() > 0 && Screen::height() > 0 ? static_cast<float>(Screen::width()) / Screen::height() : 1.f;
}

glm::mat4 Camera::viewMatrix() const {
    // The camera looks along +z with +x to the right; GL's eye space looks along -z, so the
    // camera's frame is mirrored in z (the renderer culls with clockwise front faces for it).
    const glm::mat4 pose =
        glm::translate(glm::mat4(1.f), object().position() + viewOffset) * glm::mat4_cast(object().rotation());
    // A point 5 units ahead has z = 5 in the camera's frame and z = -5 after the mirror.
    return glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix(float aspectRatio) const {
    const float fov = glm::radians(std::clamp(fieldOfView, 1.f, 179.f));
    const float nearPlane = std::max(nearClip, 1e-4f);
    // Keeps the depth range from being empty or reversed: near 0.3 with far 0.1 gives a far plane
    // of 0.3003.
    const float farPlane = std::max(farClip, nearPlane * 1.001f);
    return glm::perspective(fov, aspectRatio > 0.f ? aspectRatio : 1.f, nearPlane, farPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 clip = viewProjection() * glm::vec4(world, 1.f);
    // A point level with the camera has w near 0; the substitute avoids dividing by zero.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const glm::vec2 ndc{clip.x / w, clip.y / w};
    const float distance = glm::dot(world - object().position(), object().forward());
    return {(ndc.x * 0.5f + 0.5f) * Screen::width(), (ndc.y * 0.5f + 0.5f) * Screen::height(), distance};
}

namespace {

// The camera-space direction (z = 1) through a pixel.
glm::vec3 PixelDirection(const Camera& camera, const glm::vec2& screen) {
    // An empty screen counts as one pixel, so the divisions below stay defined.
    const float w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
    const float tanHalf = std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.f, 179.f)) * 0.5f);
    const glm::vec2 ndc{screen.x / w * 2.f - 1.f, screen.y / h * 2.f - 1.f};
    // With a 90 degree field of view on a 200 x 100 screen, pixel (200, 50) has ndc (1, 0) and
    // gives (2, 0, 1).
    return {ndc.x * tanHalf * camera.aspect(), ndc.y * tanHalf, 1.f};
}

}  // namespace

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    return {object().position(), glm::normalize(object().rotation() * PixelDirection(*this, screen))};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    // The direction is left unnormalized: its z is 1, so scaling by screen.z gives exactly that
    // depth along forward.
    return object().position() + object().rotation() * (PixelDirection(*this, screen) * screen.z);
}

bool Camera::InView(const glm::vec3& world, float margin) const {
    const glm::vec3 local = glm::inverse(object().rotation()) * (world - object().position());
    if (local.z <= std::max(nearClip, 1e-4f)) return false;
    const float tanHalf = std::tan(glm::radians(std::clamp(fieldOfView, 1.f, 179.f)) * 0.5f);
    const float limit = 1.f - margin;
    // At 90 degrees, aspect 1, depth 10 and margin 0.1, x and y may each reach 9 either way.
    return std::abs(local.x) <= local.z * tanHalf * aspect() * limit && std::abs(local.y) <= local.z * tanHalf * limit;
}

ENGINE_COMPONENT(Camera, engine::Component) {
    t.Field("fieldOfView", &Camera::fieldOfView);
    t.Field("nearClip", &Camera::nearClip);
    t.Field("farClip", &Camera::farClip);
}

}  // namespace engine
