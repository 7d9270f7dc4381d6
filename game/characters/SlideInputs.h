#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Publishes a finger slide as the offset from where the press began, in screen pixels, and the
// zero vector on release.
class SlideInputs : public engine::Component {
public:
    engine::Event<glm::vec2> OnMove;
    glm::vec2 _startTouchPosition{0.f};
    glm::vec2 _touchedPosition{0.f};
    bool inputsEnabled = true;

    void EnableInputs(bool enable) { inputsEnabled = enable; }

protected:
    void Update() override;
};
