#pragma once
#include <glm/vec3.hpp>

#include "animation/DOAnimation.h"

// Bumps its object to multiply times its rest scale and back, repeatCounts times.
class DOMultiplyScale : public DOAnimation {
public:
    int repeatCounts = 1;
    float multiply = 1.2f;
    float time = 0.2f;

    engine::Sequence PlayAnim() override;
    void SetDefaultScale(glm::vec3 scale) { defaultScale = scale; }

protected:
    glm::vec3 defaultScale{1.f};

private:
    bool scaleSeted = false;
};
