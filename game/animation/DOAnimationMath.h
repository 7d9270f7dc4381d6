#pragma once
#include <glm/vec2.hpp>

class DOAnimationMath {
public:
    // A point of an Archimedean spiral (r = 1 + 9θ) around the centre of a width x height area.
    static glm::vec2 SpiralArchimedeanPoint(float width, float height, float degrees);
};
