#pragma once
#include <string>
#include <vector>

#include "engine/assets/Template.h"

// An effect type is the index of its entry in the effect catalogue.
enum class VFXType : int {};

struct VFXDBEntry {
    std::string Name;  // for authors
    engine::TemplateRef Template;
    int PoolSize = 6;
};

// The effect catalogue: {"type": "VFXData", "Entries": [...]}.
class VFXData : public engine::Asset {
public:
    std::vector<VFXDBEntry> Entries;
    void OnLoaded(engine::LoadContext& ctx) override;
};
