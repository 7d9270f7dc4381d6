#include "engine/audio/internal/Spread.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine {

glm::vec3 SpreadOffset(glm::vec3 offset, glm::vec3 forward, float degrees) {
    const float length = glm::length(offset);
    const float amount = std::clamp(degrees / 360.f, 0.f, 1.f);
    if (length < 1e-4f || amount == 0.f) return offset;
    const glm::vec3 turned = glm::mix(offset / length, forward, amount);
    const float turnedLength = glm::length(turned);
    // Straight behind and fully spread: the halfway point is the listener itself.
    return turnedLength < 1e-4f ? forward * length : turned * (length / turnedLength);
}

}  // namespace engine
