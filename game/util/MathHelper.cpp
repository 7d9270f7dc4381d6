/*
 * Picks signs by comparison or by a draw from the engine's global random generator; one
 * RandomVector call draws six times, so it shifts the sequence for other users of that generator.
 */
#include "util/MathHelper.h"

#include "engine/core/Random.h"

int MathHelper::GetSign(int value) { return value < 0 ? -1 : 1; }
float MathHelper::GetSign(float value) { return value < 0.f ? -1.f : 1.f; }
float MathHelper::RandomSignF() { return engine::Random::Global().Value() >= 0.5f ? 1.f : -1.f; }
int MathHelper::RandomSignI() { return engine::Random::Global().Value() >= 0.5f ? 1 : -1; }

glm::vec3 MathHelper::RandomVector() {
    glm::vec3 v;
    for (int i = 0; i < 3; ++i) {
        const float sign = RandomSignF();  // sign first, then size, per component
        v[i] = sign * engine::Random::Global().Value();
    }
    return v;
}
