/*
 * Finds the settings of the current Runtime and resolves the sky's two colours, each on its own: a
 * skybox with only "_TopColor" uses its plain colour at the bottom.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Material.h"
#include "engine/runtime/Runtime.h"

namespace engine {

RenderSettings& RenderSettings::Current() { return Runtime::Current().State<RenderSettings>(); }

Color RenderSettings::SkyTop() const {
    if (!skybox) return skyTopColor;
    return skybox->HasColor("_TopColor") ? skybox->GetColor("_TopColor") : skybox->color;
}

Color RenderSettings::SkyBottom() const {
    if (!skybox) return skyBottomColor;
    return skybox->HasColor("_BottomColor") ? skybox->GetColor("_BottomColor") : skybox->color;
}

}  // namespace engine
