/*
 * Registers the outline's colour and offset under the names used for reflection.
 */
#include "engine/ui/Outline.h"

#include "engine/assets/Reflect.h"

namespace engine {

ENGINE_COMPONENT(Outline, engine::Component) {
    t.Field("effectColor", &Outline::effectColor);
    t.Field("effectDistance", &Outline::effectDistance);
}

}  // namespace engine
