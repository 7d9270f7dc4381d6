#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

// A half line in world space.
struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A perspective camera looking along its object's forward (+z) with its up (+y); world +x is to
// the right of the picture. Screen points are framebuffer pixels of Screen, origin bottom left.
class Camera : public Component {
public:
    float fieldOfView = 60.f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.f;
    // Added to the drawn view only (a shake): InView and the object's pose ignore it.
    glm::vec3 viewOffset{0.f};

    ~Camera() override;

    // The enabled camera on an active object that was enabled first; null when there is none.
    static Camera* main();

    float aspect() const;                            // Screen width / height (1 for an empty screen)
    glm::mat4 viewMatrix() const;                    // world -> GL eye space (looking down -z)
    glm::mat4 projectionMatrix(float aspect) const;  // GL clip space
    glm::mat4 viewProjection() const { return projectionMatrix(aspect()) * viewMatrix(); }

    // (x, y) in pixels, z = distance in front of the camera along its forward (negative behind).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // Through the pixel (x, y), from the camera's position.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    // The world point at distance z in front of the camera under pixel (x, y).
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // Whether a world point lies in front of the camera and inside the picture, `margin` being
    // the fraction of the half-width and half-height kept clear at the edges. Ignores viewOffset,
    // so what decides the game never depends on a shake.
    bool InView(const glm::vec3& world, float margin = 0.f) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
