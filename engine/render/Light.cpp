/*
 * Tracks the enabled lights in the current Runtime in enabling order; main() is the first of them,
 * or null when there is none. Color and intensity are registered for reflection.
 */
#include "engine/render/internal/Light.h"

#include <vector>

#include "engine/assets/Reflect.h"
#include "engine/render/internal/ComponentList.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// In enabling order.
std::vector<Light*>& lights() { return Runtime::Current().State<std::vector<Light*>>(); }

}  // namespace

Light::~Light() { OnDisable(); }

Light* Light::main() { return lights().empty() ? nullptr : lights().front(); }

void Light::OnEnable() { OrderedAdd(lights(), *this); }

// Disabling the main light promotes the next one.
void Light::OnDisable() { OrderedRemove(lights(), *this); }

ENGINE_COMPONENT(Light, engine::Component) {
    t.Field("color", &Light::color);
    t.Field("intensity", &Light::intensity);
}

}  // namespace engine
