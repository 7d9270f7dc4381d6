#pragma once
#include <glm/mat3x3.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Keeps its element clear of the screen's edges that a notch, rounded corners or a home bar
// cover (Screen::safeAreaInsets): the element's anchors apply to the part of its parent's
// rectangle inside the safe area. On the root of a HUD it keeps every button and the joystick's
// zone below it clear; the world and full-screen backdrops still reach the edges.
class SafeArea : public Component {
public:
    // The part of the parent's rectangle (its own units, mapped to the screen by parentMatrix)
    // that lies inside the safe area; for unrotated, unmirrored parents, as screen canvases are.
    UiRect Clip(const UiRect& parent, const glm::mat3& parentMatrix) const;
};

}  // namespace engine
