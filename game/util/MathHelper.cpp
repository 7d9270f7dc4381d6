#include "util/MathHelper.h"

#include "engine/core/Random.h"

int MathHelper::GetSign(int value) { return value >= 0 ? 1 : -1; }
float MathHelper::GetSign(float value) { return value >= 0.f ? 1.f : -1.f; }
float MathHelper::RandomSignF() { return engine::Random::Global().Range(0, 2) == 0 ? -1.f : 1.f; }
int MathHelper::RandomSignI() { return engine::Random::Global().Range(0, 2) == 0 ? -1 : 1; }
glm::vec3 MathHelper::RandomVector() { return engine::Random::Global().InsideUnitSphere(); }
