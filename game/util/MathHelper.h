#pragma once
#include <glm/vec3.hpp>

// Sign helpers and a random vector.
class MathHelper {
public:
    static int GetSign(int value);
    static float GetSign(float value);
    static float RandomSignF();
    static int RandomSignI();
    static glm::vec3 RandomVector();
};
