#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

// The horde counter, "alive/max".
class UIZombieCount : public engine::Component {
public:
    engine::Ref<engine::Text> text;

    // The cached instance, or the first active UIZombieCount of the scene.
    static UIZombieCount* Instance();
    void Init() {}
    void UpgradeCount(int currentZombie, int zombieMax);

protected:
    void Awake() override;
};
