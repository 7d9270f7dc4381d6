/*
 * Applies the rules of the upper end, where a positive delta moves the entry point down and the
 * exit point up.
 */
#pragma once
#include "world/LadderBorder.h"

class LadderTopBorder : public LadderBorder {
public:
    void Init(const LadderSettingsContainer& ladderSettings) override;
    bool InBorder(float persent) const override { return persent < _enterPosition; }
    // A limit of 0.9 with a delta of 0.05 gives 0.85, which InBorder accepts; 0.9 itself it does
    // not.
    float GetEnterPosition() const override { return _enterPosition - EnterDelta(); }
    float GetExitPosition() const override { return _exitPosition + ExitDelta(); }
    // A downward push enters at the top.
    bool CheckAxis(float VerticalAxis) const override { return VerticalAxis < 0.f; }
};
