#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class SurfacePosition;

// A walkable piece of a floor; its surface marker gives the walking height.
class Platform : public engine::Component {
public:
    engine::Ref<::SurfacePosition> surfacePosition;

    void Init();
    // World height of the surface marker.
    float SurfacePosition() const;
    // Moves the platform vertically so that its marker ends at height level.
    void SetSurfacePositionLevel(float level);
};
