/*
 * Registers the onPointerDown event by name, so reflection can reach it.
 */
#include "engine/ui/PointerDownTrigger.h"

#include "engine/assets/Reflect.h"

namespace engine {

ENGINE_COMPONENT(PointerDownTrigger, engine::PointerTarget) {
    t.Field("onPointerDown", &PointerDownTrigger::onPointerDown);
}

}  // namespace engine
