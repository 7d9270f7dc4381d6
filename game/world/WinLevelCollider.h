#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
}

// A marker on a character, shown by the character only while the level is not running.
class WinLevelCollider : public engine::Component {
public:
    engine::Ref<engine::Collider> collider;
};
