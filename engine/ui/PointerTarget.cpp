/*
 * Registers PointerTarget as an abstract component with no fields.
 */
#include "engine/ui/PointerTarget.h"

#include "engine/assets/Reflect.h"

namespace engine {

ENGINE_ABSTRACT_COMPONENT(PointerTarget, engine::Component) {}

}  // namespace engine
