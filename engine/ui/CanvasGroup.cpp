/*
 * Registers the component and its three settings with the reflection system; it adds no behaviour.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Reflect.h"

namespace engine {

ENGINE_COMPONENT(CanvasGroup, engine::Component) {
    t.Field("alpha", &CanvasGroup::alpha);
    t.Field("interactable", &CanvasGroup::interactable);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace engine
