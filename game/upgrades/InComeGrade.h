#pragma once
#include "upgrades/Grade.h"

// The income track: its value, truncated, is added to the money of every kill. Loading and
// buying behave as on every track.
class InComeGrade : public Grade {
public:
    using Grade::Grade;
};
