#pragma once
#include "engine/core/Color.h"

namespace engine {

class Material;

// The default look of a scene, kept in one place for RenderSettings and SceneEnvironment.
struct EnvironmentDefaults {
    bool fog = true;
    Color fogColor{0.62f, 0.72f, 0.82f, 1.f};
    float fogStartDistance = 30.f;
    float fogEndDistance = 90.f;
    Color ambientLight{0.45f, 0.47f, 0.52f, 1.f};
    Color skyTopColor{0.38f, 0.6f, 0.86f, 1.f};
    Color skyBottomColor{0.78f, 0.86f, 0.92f, 1.f};
};

// The look of the scene: linear distance fog (per pixel, by distance from the camera), ambient
// light and the sky. The sky is the Sky material `skybox` when set ("_TopColor" and
// "_BottomColor", else its colour), otherwise the gradient of skyTopColor and skyBottomColor.
struct RenderSettings : EnvironmentDefaults {
    const Material* skybox = nullptr;

    // The current runtime's.
    static RenderSettings& Current();
    // The sky's two colours, from skybox when set.
    Color SkyTop() const;
    Color SkyBottom() const;
};

}  // namespace engine
