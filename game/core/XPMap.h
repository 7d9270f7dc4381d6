#pragma once
#include <vector>

// The experience needed for one in-level upgrade step.
struct XPTileMap {
    float XP = 0;
};

// Experience thresholds in order; the first is the current one. A level works on its own copy
// of the configured map and drops the front as each threshold is reached. Tiles are never
// written, so a copy behaves exactly like a list sharing them.
struct XPMap {
    std::vector<XPTileMap> Map;

    // The current threshold, or null when every step has been taken.
    const XPTileMap* GetTile() const { return Map.empty() ? nullptr : &Map.front(); }
    void NextTile() {
        if (!Map.empty()) Map.erase(Map.begin());
    }
};
