#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Asset.h"

namespace engine {

enum class AnimatorParameterKind { Float, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterKind kind = AnimatorParameterKind::Float;
    float defaultValue = 0.f;  // authored as "default": a number, or true/false
    int hash = 0;              // Animator::StringToHash(name), set at load
};

struct AnimatorState {
    std::string name;
    AssetRef<AnimationClip> clip;  // none: the state holds the pose it blends into
    float speed = 1.f;
    bool loop = true;
    std::string speedParameter;  // a float parameter multiplying the speed; "" for none
    int hash = 0;                // set at load
    int speedParameterIndex = -1;
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.f;
    int parameterIndex = -1;  // set at load
};

// From a state (or "Any") to another when every condition holds and, with an exit time, once the
// source state has played that fraction of its clip. The blend lasts duration seconds.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float duration = 0.1f;
    bool hasExitTime = false;
    float exitTime = 1.f;
    int fromState = -1;  // -1: any state; set at load
    int toState = -1;
    bool usesTrigger = false;  // some condition reads a trigger; set at load
};

// One bone property that some state of the controller animates.
struct AnimatorChannel {
    std::string path;
    ClipProperty property = ClipProperty::Rotation;
    int bone = 0;  // index into bonePaths
};

// {"type": "AnimatorController",
//  "parameters": [{"name", "kind": "Float|Bool|Trigger", "default"}], "defaultState",
//  "states": [{"name", "clip", "speed", "loop", "speedParameter"}],
//  "transitions": [{"from", "to", "conditions": [{"parameter", "mode", "threshold"}],
//                   "duration", "hasExitTime", "exitTime"}]}
// Names are resolved to indices at load; unknown names are load errors.
class AnimatorController : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    // Derived at load.
    int defaultStateIndex = 0;
    std::vector<int> parameterHashes;  // the parameters' hashes side by side, for the look-ups
    // Every animated path once, in the order the states' clips first name them; every animated
    // (path, property) once, grouped by path in that order, so that a bone's channels are
    // written one after the other.
    std::vector<std::string> bonePaths;
    std::vector<AnimatorChannel> channels;
    std::vector<std::vector<int>> stateCurveChannels;  // per state: clip curve i -> channel
    std::vector<std::vector<int>> stateRestChannels;   // per state: the channels it leaves alone
    // Transition indices in the order they are tried: from any state, then per state.
    std::vector<int> anyTransitions;
    std::vector<std::vector<int>> stateTransitions;

    int FindParameter(int hash) const;
    int FindState(int hash) const;
    int FindState(std::string_view name) const;

    void OnLoaded(LoadContext& ctx) override;

private:
    void DeriveChannels();
    void DeriveTransitionOrder();
};

}  // namespace engine
