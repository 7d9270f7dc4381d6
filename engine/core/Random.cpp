/*
 * Produces pseudo-random numbers that repeat for the same seed and the same order of calls. Seed
 * fills the two state words, and the floats, ranges and points are all made from NextU32, so each
 * call moves the sequence on for whoever shares the instance.
 */
#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed) {
    // SplitMix advances seed through its reference, so the two words come from different inputs.
    // They cannot both be 0, a state xorshift would never leave.
    state_[0] = SplitMix(seed);
    state_[1] = SplitMix(seed);
}

// xorshift128+: fast, small state, identical on every platform.
uint32_t Random::NextU32() {
    uint64_t s1 = state_[0];
    const uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return static_cast<uint32_t>((state_[1] + s0) >> 32);
}

// The top 24 bits fit a float exactly, and dividing by 2^24 - 1 lets the result reach both 0 and
// 1.
float Random::Value() { return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, as max - min can overflow an int. max itself is left out:
    // Range(0, 3) gives 0, 1 or 2.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextU32() % span));
}

glm::vec3 Random::InsideUnitSphere() {
    for (;;) {
        // Points of the cube outside the sphere are thrown away, which keeps the spread even.
        // About 52% are kept, so the number of draws used varies.
        glm::vec3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.f) return p;
    }
}

Random& Random::Global() { return Runtime::Current().State<Random>(); }

}  // namespace engine
