#include "engine/ui/internal/SafeArea.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "engine/assets/Reflect.h"
#include "engine/input/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_COMPONENT(SafeArea, engine::Component) {}

UiRect SafeArea::Clip(const UiRect& parent, const glm::mat3& parentMatrix) const {
    const ScreenInsets& insets = Screen::safeAreaInsets();
    if (insets == ScreenInsets{} || glm::determinant(parentMatrix) == 0.f) return parent;
    const glm::vec2 screen = UiSystem::screenSize();
    const glm::mat3 toParent = glm::inverse(parentMatrix);
    // Screen pixels have y up: the top inset is taken off the high end.
    const glm::vec2 low = Apply(toParent, {insets.left, insets.bottom});
    const glm::vec2 high = Apply(toParent, {screen.x - insets.right, screen.y - insets.top});
    UiRect clipped{std::max(parent.xMin, low.x), std::max(parent.yMin, low.y), std::min(parent.xMax, high.x),
                   std::min(parent.yMax, high.y)};
    // Insets wider than the parent leave a line at their meeting point rather than a negative size.
    if (clipped.xMin > clipped.xMax) clipped.xMin = clipped.xMax = (clipped.xMin + clipped.xMax) * 0.5f;
    if (clipped.yMin > clipped.yMax) clipped.yMin = clipped.yMax = (clipped.yMin + clipped.yMax) * 0.5f;
    return clipped;
}

}  // namespace engine
