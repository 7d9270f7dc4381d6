#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Outline;
class RectTransform;

// Tweens of UI values. Each starts from the value at the moment it is made, targets the
// component (dying silently with it) and plays at once like every tween.
Tween DOFade(CanvasGroup& group, float alpha, float duration);
Tween DOFade(Graphic& graphic, float alpha, float duration);
Tween DOFade(Outline& outline, float alpha, float duration);  // the effect colour's alpha
Tween DOColor(Graphic& graphic, Color color, float duration);
Tween DOAnchorPos(RectTransform& rect, glm::vec2 position, float duration);
Tween DOSizeDelta(RectTransform& rect, glm::vec2 size, float duration);
Tween DOFillAmount(Image& image, float fill, float duration);

}  // namespace engine
