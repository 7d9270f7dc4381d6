#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// Critically damped spring towards a moving goal: smoothTime is roughly the time to reach it,
// velocity is carried between calls. No speed limit.
float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float dt);
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& goal, glm::vec3& velocity, float smoothTime, float dt);
// The rotation whose forward (+z) is direction, with world up kept as up where possible.
glm::quat LookRotation(const glm::vec3& direction);
