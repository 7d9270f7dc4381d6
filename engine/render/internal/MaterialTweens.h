#pragma once
#include <string_view>

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class MeshRenderer;

// Tweens of a renderer's own material instance, from the current value to the given one. The
// tween's target is the renderer: destroying it kills the tween.
Tween DOColor(MeshRenderer& renderer, Color to, float duration);
Tween DOColor(MeshRenderer& renderer, std::string_view property, Color to, float duration);
Tween DOFloat(MeshRenderer& renderer, std::string_view property, float to, float duration);

}  // namespace engine
