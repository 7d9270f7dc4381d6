#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Where the game is heard from: usually on the main camera. The first enabled one counts.
class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
