#pragma once
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

// An output group of sources ("Sound", "Music"): its volume and mute scale every source routed to
// it. {"type": "AudioMixerGroup", "name": "Sound", "volume": 1}
class AudioMixerGroup : public Asset {
public:
    std::string name;
    float volume = 1.f;
    bool muted = false;

    float gain() const { return muted ? 0.f : volume; }
};

}  // namespace engine
