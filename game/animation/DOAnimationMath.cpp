/*
 * Gives a point on a spiral around (width / 2, height / 2); its radius grows from 1 at 0 degrees
 * to about 29.3 at 180.
 */
#include "animation/DOAnimationMath.h"

#include <cmath>
#include <numbers>

glm::vec2 DOAnimationMath::SpiralArchimedeanPoint(float width, float height, float degrees) {
    const float theta = degrees * std::numbers::pi_v<float> / 180.f;
    const float r = 1.f + 9.f * theta;
    return {width / 2.f + r * std::cos(theta), height / 2.f + r * std::sin(theta)};
}
