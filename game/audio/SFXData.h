#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"

// One sound of the catalogue.
struct SFXDBEntry {
    std::string Name;
    engine::AssetRef<engine::AudioClip> AudioClip;
    float Volume = 1.f;
    float Pitch = 0.f;  // pitch step of overlapping plays; 0 or less keeps pitch 1
};

// The sound catalogue: {"type": "SFXData", "Entries": [...]}.
class SFXData : public engine::Asset {
public:
    std::vector<SFXDBEntry> Entries;
};
