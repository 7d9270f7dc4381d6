#pragma once
#include "animation/DoAnimationCurveHandler.h"
#include "animation/DoAnimationSettings.h"
#include "animation/DoAnimationTranformSave.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

// One configurable animation on a scene object: builds a tween sequence when played, applies its
// authored loop and play-back settings, and can put the object back where it last started.
class DOAnimation : public engine::Component {
public:
    engine::Sequence DOAnim;
    ::DoAnimationSettings DoAnimationSettings;
    ::DoAnimationTranformSave DoAnimationTranformSave;
    ::DoAnimationCurveHandler DoAnimationCurveHandler;

    bool PlayOnAwake() const { return DoAnimationSettings.playOnAwake; }
    void SetPlayOnAwake(bool v) { DoAnimationSettings.playOnAwake = v; }
    bool Loop() const { return DoAnimationSettings.loop; }
    void SetLoop(bool v) { DoAnimationSettings.loop = v; }
    bool PlayBackwards() const { return DoAnimationSettings.playBackwards; }
    void SetPlayBackwards(bool v) { DoAnimationSettings.playBackwards = v; }
    bool LoopDelay() const { return DoAnimationSettings.loopDelay; }
    void SetLoopDelay(bool v) { DoAnimationSettings.loopDelay = v; }
    float LoopDelayTime() const { return DoAnimationSettings.loopDelayTime; }
    void SetLoopDelayTime(float v) { DoAnimationSettings.loopDelayTime = v; }
    bool KillOnDisable() const { return DoAnimationSettings.killOnDisable; }
    void SetKillOnDisable(bool v) { DoAnimationSettings.killOnDisable = v; }
    engine::Ease Ease() const { return DoAnimationCurveHandler.ease; }
    void SetEase(engine::Ease e) { DoAnimationCurveHandler.ease = e; }
    const engine::AnimationCurve& Curve() const { return DoAnimationCurveHandler.curve; }
    ::DoAnimationCurveHandler::DOAnimationCurveType AnimationCurveType() const {
        return DoAnimationCurveHandler.animationCurveType;
    }

    virtual engine::Sequence PlayAnim();
    virtual void ReturnToStart(::DoAnimationTranformSave::TranformType tranformType);
    virtual void ReturnToStart();
    void DisableLoop();

protected:
    void OnEnable() override;
    // The sequence dies with its component: a paused or endless one would otherwise outlive the
    // level that built it.
    void OnDestroy() override;
    // The start step: loop count, play-back, registration, transform snapshot.
    virtual void OnStart(bool useLoop);
    virtual void MoveBackInit();
    TweenEase SelectedEase() const { return DoAnimationCurveHandler.Selected(); }
};
