/*
 * Registers the component and its one field for reflection.
 */
#include "engine/ui/UIEffect.h"

#include "engine/assets/Reflect.h"

namespace engine {

ENGINE_COMPONENT(UIEffect, engine::Component) { t.Field("effectFactor", &UIEffect::effectFactor); }

}  // namespace engine
