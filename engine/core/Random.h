#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

namespace engine {

// Seedable random numbers. The global generator is the current runtime's, seeded from its
// definition: the app's from --seed so that a headless run repeats exactly, from the clock on
// the desktop.
class Random {
public:
    static constexpr uint64_t kDefaultSeed = 0x9E3779B97F4A7C15ull;
    explicit Random(uint64_t seed = kDefaultSeed);
    void Seed(uint64_t seed);
    uint32_t NextU32();
    float Value();                      // in [0, 1]
    float Range(float min, float max);  // both ends included
    int Range(int min, int max);        // upper end excluded; min when max <= min
    glm::vec3 InsideUnitSphere();

    static Random& Global();

private:
    uint64_t state_[2];
};

}  // namespace engine
