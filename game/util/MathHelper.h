#pragma once
#include <glm/vec3.hpp>

// Sign helpers (0 counts as positive) and a random vector.
class MathHelper {
public:
    static int GetSign(int value);
    static float GetSign(float value);
    static float RandomSignF();  // 1 or -1, even odds
    static int RandomSignI();
    static glm::vec3 RandomVector();  // each component a random sign times a size in 0..1
};
