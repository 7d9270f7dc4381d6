/*
 * Copies one component's fog, ambient and sky values into the shared RenderSettings::Current(),
 * and registers the same fields by name for reflection. Apply takes a snapshot: a later edit to a
 * field does not change the settings by itself.
 */
#include "engine/render/internal/SceneEnvironment.h"

#include "engine/assets/Reflect.h"

namespace engine {

void SceneEnvironment::Apply() const {
    RenderSettings& look = RenderSettings::Current();
    look.fog = fog;
    look.fogColor = fogColor;
    look.fogStartDistance = fogStartDistance;
    look.fogEndDistance = fogEndDistance;
    look.ambientLight = ambientLight;
    look.skybox = skybox.get();
    look.skyTopColor = skyTopColor;
    look.skyBottomColor = skyBottomColor;
}

// A new setting needs a line both here and in Apply.
ENGINE_COMPONENT(SceneEnvironment, engine::Component) {
    t.Field("fog", &SceneEnvironment::fog);
    t.Field("fogColor", &SceneEnvironment::fogColor);
    t.Field("fogStartDistance", &SceneEnvironment::fogStartDistance);
    t.Field("fogEndDistance", &SceneEnvironment::fogEndDistance);
    t.Field("ambientLight", &SceneEnvironment::ambientLight);
    t.Field("skybox", &SceneEnvironment::skybox);
    t.Field("skyTopColor", &SceneEnvironment::skyTopColor);
    t.Field("skyBottomColor", &SceneEnvironment::skyBottomColor);
}

}  // namespace engine
