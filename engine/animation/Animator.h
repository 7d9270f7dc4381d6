#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/PooledVector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// Plays an AnimatorController on the bones below its object. Parameters are read by the
// transitions every frame; triggers stay set until a transition uses them or ResetTrigger.
// Clip events call registered methods of the components on this object. Disabling the animator
// (or its object) freezes the pose where it is.
class Animator : public Component {
public:
    AssetRef<AnimatorController> controller;
    float speed = 1.f;

    ~Animator() override;

    static int StringToHash(std::string_view name);

    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

    // Jumps to a state at once (no blend), at a fraction of its clip.
    void Play(std::string_view stateName, float normalizedTime = 0.f);
    bool IsInState(std::string_view stateName) const;
    bool IsInTransition() const { return next_ >= 0; }
    std::string_view CurrentStateName() const;
    // Played fraction of the current state's clip; past 1 once a looping clip wraps.
    float NormalizedTime() const;

    // The animation system's step: transitions, time, events, pose.
    void Advance(float dt);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct BoundEvent {
        float time;
        Component* target;
        Handle targetHandle;
        const Method* method;
        const MethodArg* arg;
    };
    bool EnsureParameters();
    void BindBones();
    void BindEvents();
    void Enter(int state, float time);
    bool TryTransition();
    bool ConditionsHold(const AnimatorTransition& t) const;
    float StateSpeed(int state) const;
    float ClipLength(int state) const;
    // Moves a state's time; fires its events passed on the way. False if an event stopped us.
    bool AdvanceState(int state, float& time, bool& entered, float delta);
    void SamplePose(int state, float time, glm::vec4* out) const;
    void ApplyPose();
    void DropDestroyedBones();
    // What a step will read, asked for ahead by the animation system: the arrays, then the bones.
    void PrefetchArrays() const;
    void PrefetchBones() const;

    // What every step reads first, then what only binding and destroys touch.
    int current_ = -1;
    float time_ = 0.f;
    int next_ = -1;
    float nextTime_ = 0.f;
    float blendElapsed_ = 0.f;
    float blendDuration_ = 0.f;
    uint32_t serial_ = 0;          // counts state entries: an event that calls Play ends the step
    bool currentEntered_ = false;  // false until events at time 0 had their chance
    bool nextEntered_ = false;
    const AnimatorController* boundTo_ = nullptr;  // what the bones and events were bound for
    const AnimatorController* stateOf_ = nullptr;  // what values_ and the states belong to
    // Pooled: every character has an animator, and these were six of its heap blocks.
    PooledVector<float> values_;  // per parameter; bools and triggers as 0 / 1
    // Per controller bone path: below this object; none once destroyed (see DropDestroyedBones).
    PooledVector<SceneObject*> bones_;
    // Per controller channel: the value at the first enable, for states that leave the channel
    // alone.
    PooledVector<glm::vec4> rest_;
    PooledVector<PooledVector<BoundEvent>> events_;  // per state
    // The scene's destroy count when the bones were last checked: a bone can only have died
    // since if it moved.
    const Scene* scene_ = nullptr;
    uint64_t bonesCheckedAt_ = 0;
    PooledVector<Handle> boneHandles_;
    int systemSlot_ = -1;
    friend class AnimationSystem;
};

}  // namespace engine
