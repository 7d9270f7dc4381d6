#pragma once
#include <glm/vec3.hpp>

namespace engine {

// A source's offset from the listener with its spread applied: a wider spread turns the
// direction towards the listener's forward, keeping the distance (and so the fade). At 360
// degrees the sound has no side at all.
glm::vec3 SpreadOffset(glm::vec3 offset, glm::vec3 forward, float degrees);

}  // namespace engine
