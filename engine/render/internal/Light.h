#pragma once
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// A directional light shining along its object's forward (+z). The first enabled one lights the
// scene; with none, a soft light from the upper front is used.
class Light : public Component {
public:
    Color color = Color::White();
    float intensity = 1.f;

    ~Light() override;
    static Light* main();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
