/*
 * Registers a marker component that has no fields to load.
 */
#include "world/SurfacePosition.h"

#include "engine/assets/Reflect.h"

ENGINE_COMPONENT(SurfacePosition, engine::Component) {}
