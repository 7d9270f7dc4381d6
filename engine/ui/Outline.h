#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// Draws the graphic on its object four more times behind it, offset by ±effectDistance
// (reference pixels) in effectColor (its alpha times the graphic's group alpha).
class Outline : public Component {
public:
    Color effectColor{0.f, 0.f, 0.f, 0.5f};
    glm::vec2 effectDistance{2.f, 2.f};
};

}  // namespace engine
