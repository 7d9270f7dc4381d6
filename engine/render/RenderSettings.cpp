#include "engine/render/RenderSettings.h"

#include "engine/render/Material.h"

namespace engine {

void RenderSettings::Reset() {
    const EnvironmentDefaults d;
    fog = d.fog;
    fogColor = d.fogColor;
    fogStartDistance = d.fogStartDistance;
    fogEndDistance = d.fogEndDistance;
    ambientLight = d.ambientLight;
    skybox = nullptr;
    skyTopColor = d.skyTopColor;
    skyBottomColor = d.skyBottomColor;
}

Color RenderSettings::SkyTop() {
    if (!skybox) return skyTopColor;
    return skybox->HasColor("_TopColor") ? skybox->GetColor("_TopColor") : skybox->color;
}

Color RenderSettings::SkyBottom() {
    if (!skybox) return skyBottomColor;
    return skybox->HasColor("_BottomColor") ? skybox->GetColor("_BottomColor") : skybox->color;
}

}  // namespace engine
