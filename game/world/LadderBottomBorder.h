/*
 * Applies the rules of the lower end, where a positive delta moves the entry point up and the exit
 * point down.
 */
#pragma once
#include "world/LadderBorder.h"

class LadderBottomBorder : public LadderBorder {
public:
    void Init(const LadderSettingsContainer& ladderSettings) override;
    bool InBorder(float persent) const override { return _enterPosition < persent; }
    // A limit of 0.1 with a delta of 0.05 gives 0.15, which InBorder accepts; 0.1 itself it does
    // not.
    float GetEnterPosition() const override { return _enterPosition + EnterDelta(); }
    float GetExitPosition() const override { return _exitPosition - ExitDelta(); }
    // An upward push enters at the bottom.
    bool CheckAxis(float VerticalAxis) const override { return VerticalAxis > 0.f; }
};
