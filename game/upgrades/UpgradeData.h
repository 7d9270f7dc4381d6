#pragma once

// The price and value curve of one permanent upgrade track.
struct UpgradeData {
    float StartCost = 50;     // price of the first purchase (level 1 to 2)
    float CostDelta = 10;     // price increase per purchase
    float ValuePerLevel = 1;  // value gained per level
    int StartValue = 1;       // level offset of the value
};
