#pragma once
#include "core/XPMap.h"

// The experience thresholds of a level.
struct XPMapContainer {
    XPMap xPMap;
    float XPPerUnit = 0;  // kept in the container; each enemy carries its own experience value
};
