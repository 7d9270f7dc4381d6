#pragma once
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"

// The level templates, first to last. Level numbers beyond the last start over at the first.
class LevelsDataSO : public engine::Asset {
public:
    std::vector<engine::TemplateRef> Levels;
};
