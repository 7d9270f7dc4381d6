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
    // The count shown last: zombies alive or spawning.
    int shownCount() const { return shownCount_; }

protected:
    void Awake() override;

private:
    int shownCount_ = 0;
};
