#pragma once
#include "engine/scene/Component.h"

// Marks the top of a platform's walkable surface with its scene object's position.
class SurfacePosition : public engine::Component {};
