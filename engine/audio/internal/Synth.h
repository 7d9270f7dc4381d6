#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Renders layers into mono 16-bit samples; deterministic (noise from a fixed seed).
std::vector<int16_t> Synthesize(const std::vector<SynthLayer>& layers, int sampleRate);

}  // namespace engine
