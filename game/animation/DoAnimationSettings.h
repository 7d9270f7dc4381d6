#pragma once
#include "animation/DoAnimationTranformSave.h"

// The authored settings of one animation record.
struct DoAnimationSettings {
    bool playOnAwake = false;
    bool playBackwards = false;
    bool loop = false;
    bool loopDelay = false;      // kept for the data; nothing reads it
    float loopDelayTime = 0.5f;  // kept for the data; nothing reads it
    int LoopCount = -1;          // with loop set; -1 is endless
    DoAnimationTranformSave::TranformType TranformType = DoAnimationTranformSave::TranformType::Local;
    bool killOnDisable = true;  // kept for the data; nothing reads it
};
