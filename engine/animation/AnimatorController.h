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
};

// One bone property that some state of the controller animates.
struct AnimatorChannel {
    std::string path;
    ClipProperty property = ClipProperty::Rotation;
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
    std::vector<AnimatorChannel> channels;             // every animated (path, property), once
    std::vector<std::vector<int>> stateCurveChannels;  // per state: clip curve i -> channel

    int FindParameter(int hash) const;
    int FindState(int hash) const;
    int FindState(std::string_view name) const;

    void OnLoaded(LoadContext& ctx) override;
};

}  // namespace engine
