/*
 * Holds the steps that concrete animations share. A subclass puts its sequence in DOAnim and calls
 * OnStart, which applies the loop and play-back settings, registers the sequence and records the
 * object's transform. ReturnToStart later restores from that record, and OnDestroy kills the
 * sequence.
 */
#include "animation/DOAnimation.h"

#include "animation/DOAnimationsHandler.h"
#include "engine/assets/Reflect.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

void DoAnimationCurveHandler::SetEase(engine::Tween& tween) const {
    engine::Log::Info(animationCurveType == DOAnimationCurveType::Curve ? "Curve" : "Ease");
    Selected().ApplyTo(tween);
}

void DOAnimation::OnEnable() {
    if (DoAnimationSettings.playOnAwake) PlayAnim();
}

void DOAnimation::OnDestroy() { DOAnim.Kill(); }

// Adds no tweens itself; it only runs the start step on whatever DOAnim already holds.
engine::Sequence DOAnimation::PlayAnim() {
    OnStart(true);
    return DOAnim;
}

void DOAnimation::OnStart(bool useLoop) {
    // With looping off the count is forced to 1, whatever LoopCount says; with useLoop false the
    // sequence keeps the count it has.
    if (useLoop) DOAnim.SetLoops(DoAnimationSettings.loop ? DoAnimationSettings.LoopCount : 1);
    if (DoAnimationSettings.playBackwards) MoveBackInit();
    DOAnimationsHandler::AddToList(DOAnim);
    DoAnimationTranformSave = ::DoAnimationTranformSave::InitTranform(object(), DoAnimationSettings.TranformType);
}

void DOAnimation::MoveBackInit() {
    // The callback holds its own handle, so it rewinds the sequence that completed even if DOAnim
    // has since been given another.
    engine::Sequence anim = DOAnim;
    // Played backwards, the sequence must survive its forward completion.
    DOAnim.SetAutoKill(false).OnComplete([anim]() mutable { anim.PlayBackwards(); });
}

// Affects the current sequence only: the loop setting stays, so the next OnStart(true) applies it
// again.
void DOAnimation::DisableLoop() { DOAnim.SetLoops(1); }

// The position comes from the latest OnStart, so an animation should have been started before this
// is called.
void DOAnimation::ReturnToStart(::DoAnimationTranformSave::TranformType type) {
    DoAnimationTranformSave.ReturnPosition(object(), type);
}

void DOAnimation::ReturnToStart() { ReturnToStart(DoAnimationSettings.TranformType); }

ENGINE_ENUM(DoAnimationTranformSave::TranformType, "Global", "Local");
ENGINE_ENUM(DoAnimationCurveHandler::DOAnimationCurveType, "Curve", "Ease");
ENGINE_STRUCT(DoAnimationSettings) {
    t.Field("playOnAwake", &DoAnimationSettings::playOnAwake);
    t.Field("playBackwards", &DoAnimationSettings::playBackwards);
    t.Field("loop", &DoAnimationSettings::loop);
    t.Field("loopDelay", &DoAnimationSettings::loopDelay);
    t.Field("loopDelayTime", &DoAnimationSettings::loopDelayTime);
    t.Field("LoopCount", &DoAnimationSettings::LoopCount);
    t.Field("TranformType", &DoAnimationSettings::TranformType);
    t.Field("killOnDisable", &DoAnimationSettings::killOnDisable);
}
ENGINE_STRUCT(DoAnimationCurveHandler) {
    t.Field("animationCurveType", &DoAnimationCurveHandler::animationCurveType);
    t.Field("ease", &DoAnimationCurveHandler::ease);
    t.Field("curve", &DoAnimationCurveHandler::curve);
}
ENGINE_ABSTRACT_COMPONENT(DOAnimation, engine::Component) {
    t.Field("DoAnimationSettings", &DOAnimation::DoAnimationSettings);
    t.Field("DoAnimationCurveHandler", &DOAnimation::DoAnimationCurveHandler);
}
