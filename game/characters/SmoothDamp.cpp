/*
 * Eases a number or vector towards a goal step by step, and builds a rotation that faces a
 * direction. The caller keeps one velocity per eased value and passes it back on the next call.
 */
#include "characters/SmoothDamp.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float dt) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    // A close rational fit of exp(-x), stable for every step size.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - goal;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    // From 0 to goal 10 at rest, with smoothTime 1 and dt 0.5: x is 1, decay about 0.368, temp
    // -10, so the result is about 2.63 and the velocity about 7.37.
    float result = goal + (change + temp) * decay;
    // Never overshoot the goal.
    if ((goal - current > 0.f) == (result > goal)) {
        result = goal;
        // Without this the next call would carry the old speed past the goal.
        velocity = 0.f;
    }
    return result;
}

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& goal, glm::vec3& velocity, float smoothTime, float dt) {
    return {SmoothDamp(current.x, goal.x, velocity.x, smoothTime, dt),
            SmoothDamp(current.y, goal.y, velocity.y, smoothTime, dt),
            SmoothDamp(current.z, goal.z, velocity.z, smoothTime, dt)};
}

glm::quat LookRotation(const glm::vec3& direction) {
    // The direction must not be zero, since normalizing divides by its length.
    const glm::vec3 forward = glm::normalize(direction);
    glm::vec3 up(0.f, 1.f, 0.f);
    // Near vertical, world up is almost parallel to forward and their cross product almost
    // vanishes. With -z instead, facing straight up gives right as (1, 0, 0).
    if (std::abs(glm::dot(forward, up)) > 0.9999f) up = glm::vec3(0.f, 0.f, -1.f);
    const glm::vec3 right = glm::normalize(glm::cross(up, forward));
    const glm::vec3 trueUp = glm::cross(forward, right);
    return glm::quat_cast(glm::mat3(right, trueUp, forward));
}
