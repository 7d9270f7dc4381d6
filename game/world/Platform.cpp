#include "world/Platform.h"

#include "engine/assets/Reflect.h"
#include "world/SurfacePosition.h"

ENGINE_COMPONENT(Platform, engine::Component) {}

void Platform::Init() { surfacePosition = object().GetComponentInChildren<::SurfacePosition>(); }

// A platform without a marker has no height of its own: it reads as standing at its own origin.
float Platform::SurfacePosition() const {
    const ::SurfacePosition* marker = surfacePosition.get();
    return marker ? marker->object().position().y : object().position().y;
}

void Platform::SetSurfacePositionLevel(float level) {
    glm::vec3 p = object().position();
    p.y += level - SurfacePosition();
    object().SetPosition(p);
}
