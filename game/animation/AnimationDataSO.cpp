/*
 * Ties the keys of the scale animation asset to their fields; changing a key string changes what
 * asset files must contain.
 */
#include "animation/AnimationDataSO.h"

#include "engine/assets/Reflect.h"

ENGINE_STRUCT(BloopAnimation) {
    t.Field("ChangeHookUpgradesCount", &BloopAnimation::ChangeHookUpgradesCount);
    t.Field("StartScale", &BloopAnimation::StartScale);
    t.Field("EndScale", &BloopAnimation::EndScale);
    t.Field("time", &BloopAnimation::time);
}
ENGINE_ASSET(AnimationDataSO, engine::Asset) { t.Field("BloopAnimation", &AnimationDataSO::BloopAnimation); }
