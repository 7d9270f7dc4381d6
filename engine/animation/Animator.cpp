/*
 * Plays an AnimatorController's states on an object: picks transitions, moves clip times forward,
 * fires clip events and writes the resulting pose to the bones. Enabling resolves bones and event
 * methods to pointers and registers with AnimationSystem, which then calls Advance once per frame.
 * One state is current and, during a blend, a second one runs beside it. Event methods may play
 * another state, disable the animator or destroy objects in mid-step, so the code checks serial_
 * and handles after calling them.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/animation/internal/AnimationSystem.h"
#include "engine/assets/Reflect.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

ENGINE_COMPONENT(Animator, engine::Component) {
    t.Field("controller", &Animator::controller);
    t.Field("speed", &Animator::speed);
}

namespace {

// Packs a quaternion as x, y, z, w, the layout in which clips store rotation keys, so rest poses
// and sampled poses can be blended directly.
glm::vec4 ReadChannel(const SceneObject& bone, ClipProperty property) {
    switch (property) {
        case ClipProperty::Rotation: {
            const glm::quat& q = bone.localRotation();
            return {q.x, q.y, q.z, q.w};
        }
        case ClipProperty::Position: return glm::vec4(bone.localPosition(), 0.f);
        case ClipProperty::Scale: return glm::vec4(bone.localScale(), 0.f);
    }
    return glm::vec4(0.f);
}

// The inverse of ReadChannel. The quaternion is filled by member name, so the result does not hang
// on the argument order of glm's constructor.
void WriteChannel(SceneObject& bone, ClipProperty property, const glm::vec4& v) {
    switch (property) {
        case ClipProperty::Rotation: {
            glm::quat q;
            q.x = v.x;
            q.y = v.y;
            q.z = v.z;
            q.w = v.w;
            bone.SetLocalRotation(q);
            break;
        }
        case ClipProperty::Position: bone.SetLocalPosition(glm::vec3(v)); break;
        case ClipProperty::Scale: bone.SetLocalScale(glm::vec3(v)); break;
    }
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (const char c : name) {
        // Through uint8_t, so that bytes above 127 are not sign-extended where char is signed. The
        // unsigned multiplication wraps by design.
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Called by Awake, OnEnable, the setters and Play, so parameters can be set before the component
// has woken. Returns false without a controller. Once it has returned true, values_ has one entry
// per parameter of the current controller.
bool Animator::EnsureParameters() {
    const AnimatorController* c = controller.get();
    if (!c) return false;
    if (stateOf_ != c) {  // first use, or a new controller: its defaults and its default state
        stateOf_ = c;
        values_.resize(c->parameters.size());
        for (size_t i = 0; i < values_.size(); ++i) values_[i] = c->parameters[i].defaultValue;
        Enter(c->defaultStateIndex, 0.f);
    }
    return true;
}

void Animator::Awake() { EnsureParameters(); }

void Animator::OnEnable() {
    if (!EnsureParameters()) return;
    BindBones();
    BindEvents();
    // Set after both binds, which compare it with the controller to tell a first bind from a
    // re-enable. Advance does nothing while the two differ, so a controller swapped in while
    // enabled starts to play at the next enable.
    boundTo_ = controller.get();
    AnimationSystem::Register(*this);
}

void Animator::OnDisable() { AnimationSystem::Unregister(*this); }

// A scene torn down as a whole frees its components without disabling them first.
Animator::~Animator() { AnimationSystem::Unregister(*this); }

void Animator::BindBones() {
    const AnimatorController& c = *controller;
    // True for the first bind to this controller: missing bones are then reported and the rest
    // pose is read. Later enables look the bones up again but do neither.
    const bool report = boundTo_ != &c;
    bones_.resize(c.bonePaths.size());
    boneHandles_.resize(c.bonePaths.size());
    for (size_t b = 0; b < bones_.size(); ++b) {
        bones_[b] = object().Find(c.bonePaths[b]);
        boneHandles_[b] = bones_[b] ? bones_[b]->handle() : Handle{};
        if (!bones_[b] && report)
            Log::Warning("Animator on " + object().Path() + ": no bone \"" + c.bonePaths[b] + "\" for " + c.path());
    }
    scene_ = &object().scene();
    // The bones were found just now, so DropDestroyedBones needs to look only at destroys after
    // this count.
    bonesCheckedAt_ = scene_->objectDestroys();
    rest_.resize(c.channels.size());
    // The rest pose is the one found at the first bind, not whatever a re-enable finds.
    if (report)
        for (size_t i = 0; i < c.channels.size(); ++i)
            if (const SceneObject* bone = bones_[c.channels[i].bone])
                rest_[i] = ReadChannel(*bone, c.channels[i].property);
}

// A destroyed bone's handle is dead from the destroy on; checking them only after a destroy
// keeps the handle table out of every frame.
void Animator::DropDestroyedBones() {
    const uint64_t destroys = scene_->objectDestroys();
    if (destroys == bonesCheckedAt_) return;
    bonesCheckedAt_ = destroys;
    for (size_t b = 0; b < bones_.size(); ++b)
        if (bones_[b] && !HandleTable::Alive(boneHandles_[b])) bones_[b] = nullptr;
}

void Animator::PrefetchArrays() const {
    PrefetchLines(values_.data(), values_.size() * sizeof(float));
    PrefetchLines(bones_.data(), bones_.size() * sizeof(SceneObject*));
    PrefetchLines(rest_.data(), rest_.size() * sizeof(glm::vec4));
    // sizeof does not evaluate its operand, so events_[0] is harmless here even when the list is
    // empty.
    PrefetchLines(events_.data(), events_.size() * sizeof(events_[0]));
}

void Animator::PrefetchBones() const {
    // Reads the bones_ array, which PrefetchArrays requested two animators earlier. A prefetch of
    // a null bone does not fault, and the 1 asks for the line for writing, as ApplyPose will write
    // to it.
    for (const SceneObject* bone : bones_) __builtin_prefetch(bone, 1);
}

void Animator::BindEvents() {
    const AnimatorController& c = *controller;
    const bool report = boundTo_ != &c;
    // One list per state, filled in the order of the clip's sorted events; AdvanceState relies on
    // that order. Components added later are not bound until the next enable.
    events_.resize(c.states.size());
    for (size_t s = 0; s < c.states.size(); ++s) {
        events_[s].clear();
        const AnimationClip* clip = c.states[s].clip.get();
        if (!clip) continue;
        for (const ClipEvent& e : clip->events) {
            // Every component of this object that has the method gets the call.
            bool bound = false;
            for (const auto& component : object().components()) {
                const TypeInfo* type = TypeRegistry::Of(*component);
                const Method* method = type ? MethodRegistry::Find(type->name, e.method) : nullptr;
                if (!method) continue;
                // The argument is a pointer into the clip's own events, so that vector must not be
                // changed while bound. The handle is kept beside the raw pointer to tell whether
                // the component still lives when the event fires.
                events_[s].push_back({e.time, component.get(), component->handle(), method, &e.arg});
                bound = true;
            }
            if (!bound && report)
                Log::Warning("Animator on " + object().Path() + ": no component has method \"" + e.method +
                             "\" for an event of " + clip->path());
        }
    }
}

// Jumps to a state and drops any blend in progress. Raising serial_ tells an AdvanceState further
// up the call stack that its state has been replaced, even if it is the same state started again.
void Animator::Enter(int state, float time) {
    current_ = state;
    time_ = time;
    currentEntered_ = false;
    next_ = -1;
    ++serial_;
}

void Animator::SetFloat(int id, float value) {
    if (!EnsureParameters()) return;
    // An unknown id is ignored without a warning.
    if (const int i = controller->FindParameter(id); i >= 0) values_[i] = value;
}

void Animator::SetBool(int id, bool value) { SetFloat(id, value ? 1.f : 0.f); }

// Stored like a bool that is on: it stays set until a transition that tests it is taken, or
// ResetTrigger clears it.
void Animator::SetTrigger(int id) { SetFloat(id, 1.f); }

void Animator::ResetTrigger(int id) { SetFloat(id, 0.f); }

float Animator::GetFloat(int id) const {
    const AnimatorController* c = controller.get();
    const int i = c ? c->FindParameter(id) : -1;
    if (i < 0) return 0.f;
    // Being const, this cannot set the parameters up. Before the first use values_ is still short,
    // and the authored default is returned instead.
    return static_cast<size_t>(i) < values_.size() ? values_[i] : c->parameters[i].defaultValue;
}

bool Animator::GetBool(int id) const { return GetFloat(id) != 0.f; }

void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!EnsureParameters()) return;
    const int state = controller->FindState(stateName);
    if (state < 0) {
        Log::Warning("Animator on " + object().Path() + ": no state \"" + std::string(stateName) + "\" in " +
                     controller->path());
        return;
    }
    // Scales the fraction to seconds: 0.5 on a clip of 2 seconds starts at 1. A state without a
    // clip starts at 0.
    Enter(state, normalizedTime * ClipLength(state));
}

bool Animator::IsInState(std::string_view stateName) const {
    const AnimatorController* c = controller.get();
    return c && current_ >= 0 && c->states[current_].hash == StringToHash(stateName);
}

std::string_view Animator::CurrentStateName() const {
    const AnimatorController* c = controller.get();
    return c && current_ >= 0 ? std::string_view(c->states[current_].name) : std::string_view();
}

float Animator::NormalizedTime() const {
    if (current_ < 0) return 0.f;
    const float length = ClipLength(current_);
    // A looping state's time is not wrapped, so this passes 1: 3 seconds into a clip of 2 gives
    // 1.5, and exit times above 1 can wait for later loops. A state with no length counts as
    // finished.
    return length > 0.f ? time_ / length : 1.f;
}

float Animator::ClipLength(int state) const {
    const AnimationClip* clip = controller->states[state].clip.get();
    return clip ? clip->length : 0.f;
}

float Animator::StateSpeed(int state) const {
    const AnimatorState& s = controller->states[state];
    // The product may be negative, in which case AdvanceState plays backwards.
    return s.speed * (s.speedParameterIndex >= 0 ? values_[s.speedParameterIndex] : 1.f);
}

// All conditions must hold, and a transition without conditions passes. Bools and triggers are
// floats too, so If and IfNot test against zero.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const float v = values_[c.parameterIndex];
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = v != 0.f; break;
            case AnimatorConditionMode::IfNot: holds = v == 0.f; break;
            case AnimatorConditionMode::Greater: holds = v > c.threshold; break;
            case AnimatorConditionMode::Less: holds = v < c.threshold; break;
            case AnimatorConditionMode::Equals: holds = v == c.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = v != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::TryTransition() {
    const AnimatorController& c = *controller;
    // Transitions from any state come first, then the current state's, each in authored order.
    for (const std::vector<int>* order : {&c.anyTransitions, &c.stateTransitions[current_]}) {
        for (const int index : *order) {
            const AnimatorTransition& t = c.transitions[index];
            // From any state back into the current one only on a trigger: a held bool would
            // restart the state every frame.
            if (t.fromState < 0 && t.toState == current_ && !t.usesTrigger) continue;
            if (t.hasExitTime && NormalizedTime() < t.exitTime) continue;
            if (!ConditionsHold(t)) continue;
            // Triggers are used up here, once the transition is certain to be taken; one that
            // failed a test above leaves them set for another.
            for (const AnimatorCondition& cond : t.conditions)
                if (c.parameters[cond.parameterIndex].kind == AnimatorParameterKind::Trigger)
                    values_[cond.parameterIndex] = 0.f;
            // Without a duration the switch is immediate. Otherwise the target starts at time 0
            // beside the current state, and Advance promotes it when the blend has run its length.
            if (t.duration <= 0.f) {
                Enter(t.toState, 0.f);
            } else {
                next_ = t.toState;
                nextTime_ = 0.f;
                nextEntered_ = false;
                blendElapsed_ = 0.f;
                blendDuration_ = t.duration;
            }
            return true;
        }
    }
    return false;
}

// Moves one state's clock by delta and fires the events it passes. time and entered refer to the
// animator's own fields. False means that an event ended this step by destroying or disabling the
// animator or entering a state, and the caller must stop at once.
bool Animator::AdvanceState(int state, float& time, bool& entered, float delta) {
    if (delta == 0.f) return true;  // a frozen clip fires nothing
    const float length = ClipLength(state);
    const bool loop = controller->states[state].loop;
    const float from = time;
    float to = time + delta;
    // A looping clock runs on unwrapped, which is how the passes below are told apart; others stop
    // at either end of the clip.
    if (!loop || length <= 0.f) to = std::clamp(to, 0.f, length);
    // Stored before any event fires, so that a Play called from an event is not overwritten
    // afterwards.
    time = to;
    const bool includeFrom = !entered;  // events at the entry time fire once, on the first step
    entered = true;
    const PooledVector<BoundEvent>& list = events_[state];
    if (list.empty() || length <= 0.f || to == from) return true;
    const uint32_t serial = serial_;
    auto fire = [&](const BoundEvent& e) {
        if (HandleTable::Alive(e.targetHandle)) e.method->fn(*e.target, *e.arg);
        return !destroyed() && isActiveAndEnabled() && serial == serial_;
    };
    // Each pass of a looping clip fires its events once, however far one frame jumps.
    const int firstPass = loop ? static_cast<int>(std::floor(std::min(from, to) / length)) : 0;
    // With a length of 2, going from 1.5 to 4.5 covers passes 0 to 2. An event at 0.5 falls at
    // 0.5, 2.5 and 4.5, and fires for the last two.
    const int lastPass = loop ? static_cast<int>(std::floor(std::max(from, to) / length)) : 0;
    if (to > from) {
        for (int pass = firstPass; pass <= lastPass; ++pass)
            for (const BoundEvent& e : list) {
                const float at = static_cast<float>(pass) * length + e.time;
                // The start is excluded and the end included, so an event exactly on a frame
                // boundary fires in one of the two steps and not in both.
                if ((at > from || (includeFrom && at == from)) && at <= to && !fire(e)) return false;
            }
    } else {
        // Backwards, passes and events are walked in reverse so that they fire in the order the
        // clock meets them.
        for (int pass = lastPass; pass >= firstPass; --pass)
            for (size_t i = list.size(); i-- > 0;) {
                const float at = static_cast<float>(pass) * length + list[i].time;
                if ((at < from || (includeFrom && at == from)) && at >= to && !fire(list[i])) return false;
            }
    }
    return true;
}

void Animator::SamplePose(int state, float time, glm::vec4* out) const {
    // Rest values go in first, for the channels listed with this state, so that they do not keep
    // what the shared buffer held before.
    for (const int channel : controller->stateRestChannels[state]) out[channel] = rest_[channel];
    const AnimationClip* clip = controller->states[state].clip.get();
    if (!clip) return;
    const float length = clip->length;
    // Rounding down also wraps negative times from backward play: with a length of 2, -0.5 becomes
    // 1.5 and 5 becomes 1.
    const float at = controller->states[state].loop && length > 0.f ? time - std::floor(time / length) * length
                                                                    : std::clamp(time, 0.f, length);
    clip->Sample(at, controller->stateCurveChannels[state].data(), out);
}

void Animator::ApplyPose() {
    const AnimatorController& c = *controller;
    const size_t count = c.channels.size();
    // Shared by all animators of the runtime and valid for this call only. The first count entries
    // take the current pose, the next count the one being blended in.
    glm::vec4* pose = AnimationSystem::PoseBuffers(count);
    SamplePose(current_, time_, pose);
    if (next_ >= 0) {
        glm::vec4* blend = pose + count;
        SamplePose(next_, nextTime_, blend);
        // The duration is above 0 here, since TryTransition starts a blend for no other. 0.1 of
        // 0.25 seconds gives a weight of 0.4.
        const float w = std::clamp(blendElapsed_ / blendDuration_, 0.f, 1.f);
        for (size_t i = 0; i < count; ++i) {
            glm::vec4 b = blend[i];
            if (c.channels[i].property == ClipProperty::Rotation) {
                // The two states' rotations come from different clips and may lie on opposite
                // hemispheres; flipping one keeps the blend on the short arc.
                if (glm::dot(pose[i], b) < 0.f) b = -b;
                pose[i] = glm::normalize(pose[i] + (b - pose[i]) * w);
            } else {
                pose[i] += (b - pose[i]) * w;
            }
        }
    }
    // Has to come after the events of this step, which may have destroyed a bone, and before the
    // writes below.
    DropDestroyedBones();
    // Grouped by bone: each bone's memory is reached once.
    for (size_t i = 0; i < count; ++i)
        if (SceneObject* bone = bones_[c.channels[i].bone]) WriteChannel(*bone, c.channels[i].property, pose[i]);
}

void Animator::Advance(float dt) {
    if (!controller || current_ < 0 || boundTo_ != controller.get()) return;
    // Transitions are not tested during a blend, so a trigger set meanwhile waits until the blend
    // has ended.
    if (next_ < 0) TryTransition();
    const float step = dt * speed;
    // Taken after TryTransition, whose immediate switch raises serial_ as well.
    const uint32_t serial = serial_;
    // On false no pose is written in this step; if an event entered another state, that one shows
    // from the next Advance.
    if (!AdvanceState(current_, time_, currentEntered_, step * StateSpeed(current_))) return;
    if (next_ >= 0) {
        if (!AdvanceState(next_, nextTime_, nextEntered_, step * StateSpeed(next_))) return;
        // Absolute, so that a blend also completes when playing backwards. It follows the
        // animator's speed but not the speeds of the two states, and stands still at speed 0.
        blendElapsed_ += std::fabs(step);
        if (blendElapsed_ >= blendDuration_ && serial == serial_) {
            current_ = next_;
            time_ = nextTime_;
            // Carried over with the time, so that the state's entry events do not fire a second
            // time.
            currentEntered_ = nextEntered_;
            next_ = -1;
        }
    }
    ApplyPose();
}

}  // namespace engine
