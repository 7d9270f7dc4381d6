#pragma once
#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"

namespace engine {

// Placed in a level template: installs its fog, ambient light and sky into RenderSettings each
// time it is enabled.
class SceneEnvironment : public Component {
public:
    bool fog = EnvironmentDefaults{}.fog;
    Color fogColor = EnvironmentDefaults{}.fogColor;
    float fogStartDistance = EnvironmentDefaults{}.fogStartDistance;
    float fogEndDistance = EnvironmentDefaults{}.fogEndDistance;
    Color ambientLight = EnvironmentDefaults{}.ambientLight;
    AssetRef<Material> skybox;
    Color skyTopColor = EnvironmentDefaults{}.skyTopColor;
    Color skyBottomColor = EnvironmentDefaults{}.skyBottomColor;

    void Apply() const;

protected:
    void OnEnable() override { Apply(); }
};

}  // namespace engine
