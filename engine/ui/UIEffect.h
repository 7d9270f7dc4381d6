#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Greys out the graphic on its object: effectFactor 0 leaves it, 1 draws it in its own grey
// (luminance), between blends.
class UIEffect : public Component {
public:
    float effectFactor = 0.f;
};

}  // namespace engine
