/*
 * Lists the authored fields of a controller and its parts for the loader, then turns a freshly
 * read controller into the index tables that playback uses. OnLoaded hashes and checks parameters
 * first, then states, then transitions, because each step looks up names through the hashes set
 * before it. Problems go to the LoadContext without stopping the pass, so the later steps,
 * including the two Derive methods, still run with indices left at -1. A controller with any
 * failure is then refused by the asset loader.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/Reflect.h"

namespace engine {

ENGINE_ENUM(AnimatorParameterKind, "Float", "Bool", "Trigger");
ENGINE_ENUM(AnimatorConditionMode, "If", "IfNot", "Greater", "Less", "Equals", "NotEqual");

ENGINE_STRUCT(AnimatorParameter) {
    t.Field("name", &AnimatorParameter::name);
    t.Field("kind", &AnimatorParameter::kind);
    // Custom because two JSON types are accepted: true is stored as 1 and false as 0, so every
    // kind of parameter shares one float default.
    t.Custom("default", [](AnimatorParameter& p, const json& v, LoadContext& ctx) {
        if (v.is_boolean()) p.defaultValue = v.get<bool>() ? 1.f : 0.f;
        else if (!NumberAs(v, p.defaultValue)) ctx.Fail("a number in the range of a 32-bit float, or true or false");
    });
}

// The hash and speedParameterIndex stay out of this list: OnLoaded computes them from the names.
ENGINE_STRUCT(AnimatorState) {
    t.Field("name", &AnimatorState::name);
    t.Field("clip", &AnimatorState::clip);
    t.Field("speed", &AnimatorState::speed);
    t.Field("loop", &AnimatorState::loop);
    t.Field("speedParameter", &AnimatorState::speedParameter);
}

ENGINE_STRUCT(AnimatorCondition) {
    t.Field("parameter", &AnimatorCondition::parameter);
    t.Field("mode", &AnimatorCondition::mode);
    t.Field("threshold", &AnimatorCondition::threshold);
}

ENGINE_STRUCT(AnimatorTransition) {
    t.Field("from", &AnimatorTransition::from);
    t.Field("to", &AnimatorTransition::to);
    t.Field("conditions", &AnimatorTransition::conditions);
    t.Field("duration", &AnimatorTransition::duration);
    t.Field("hasExitTime", &AnimatorTransition::hasExitTime);
    t.Field("exitTime", &AnimatorTransition::exitTime);
}

ENGINE_ASSET(AnimatorController, engine::Asset) {
    t.Field("parameters", &AnimatorController::parameters);
    t.Field("defaultState", &AnimatorController::defaultState);
    t.Field("states", &AnimatorController::states);
    t.Field("transitions", &AnimatorController::transitions);
}

// Returns the first match, or -1. OnLoaded's duplicate check relies on getting the lowest index.
int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < parameterHashes.size(); ++i)
        if (parameterHashes[i] == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(std::string_view name) const { return FindState(Animator::StringToHash(name)); }

namespace {

// If and IfNot go with Bool and Trigger, the comparisons with Float. Greater on a Trigger gives
// flag false against true, so it does not fit.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterKind kind) {
    const bool flag = mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
    return flag == (kind != AnimatorParameterKind::Float);
}

}  // namespace

void AnimatorController::OnLoaded(LoadContext& ctx) {
    {
        LoadContext::Scope scope(ctx, "parameters");
        parameterHashes.clear();
        // All hashes must be in place before the check below, which searches this array. With
        // names A, B, A the third look-up returns 0 instead of 2 and fails. Two different names
        // with equal hashes fail too, since look-ups could not tell them apart.
        for (AnimatorParameter& p : parameters) parameterHashes.push_back(p.hash = Animator::StringToHash(p.name));
        for (size_t i = 0; i < parameters.size(); ++i) {
            if (FindParameter(parameters[i].hash) != static_cast<int>(i)) {
                LoadContext::Scope at(ctx, i);
                ctx.Fail("name", "a parameter name used once");
            }
        }
    }
    if (states.empty()) ctx.Fail("states", "at least one state");
    {
        LoadContext::Scope scope(ctx, "states");
        for (size_t i = 0; i < states.size(); ++i) {
            AnimatorState& s = states[i];
            LoadContext::Scope at(ctx, i);
            s.hash = Animator::StringToHash(s.name);
            // The search ends at i at the latest, so later states whose hash is not set yet do not
            // matter.
            if (FindState(s.hash) != static_cast<int>(i)) ctx.Fail("name", "a state name used once");
            s.speedParameterIndex = -1;
            if (!s.speedParameter.empty()) {
                s.speedParameterIndex = FindParameter(Animator::StringToHash(s.speedParameter));
                // The sign test comes first, as -1 must not index parameters.
                if (s.speedParameterIndex < 0 || parameters[s.speedParameterIndex].kind != AnimatorParameterKind::Float)
                    ctx.Fail("speedParameter", "the name of a Float parameter");
            }
        }
    }
    defaultStateIndex = 0;
    if (!defaultState.empty()) {
        defaultStateIndex = FindState(defaultState);
        if (defaultStateIndex < 0) {
            ctx.Fail("defaultState", "the name of a state");
            // Back to the first state, so the index is not left negative after the failure.
            defaultStateIndex = 0;
        }
    }
    {
        LoadContext::Scope scope(ctx, "transitions");
        for (size_t i = 0; i < transitions.size(); ++i) {
            AnimatorTransition& t = transitions[i];
            LoadContext::Scope at(ctx, i);
            // -1 means any state here but also a name not found, so the next line compares the
            // text again to tell them apart. A state that is itself named Any cannot be picked as
            // a source.
            t.fromState = t.from == "Any" ? -1 : FindState(t.from);
            if (t.from != "Any" && t.fromState < 0) ctx.Fail("from", "the name of a state or \"Any\"");
            t.toState = FindState(t.to);
            if (t.toState < 0) ctx.Fail("to", "the name of a state");
            if (t.conditions.empty() && !t.hasExitTime)
                ctx.Fail("conditions", "at least one condition, or hasExitTime");
            LoadContext::Scope conditions(ctx, "conditions");
            for (size_t k = 0; k < t.conditions.size(); ++k) {
                AnimatorCondition& c = t.conditions[k];
                LoadContext::Scope atCondition(ctx, k);
                c.parameterIndex = FindParameter(Animator::StringToHash(c.parameter));
                if (c.parameterIndex < 0) ctx.Fail("parameter", "the name of a parameter");
                else if (!ModeFits(c.mode, parameters[c.parameterIndex].kind))
                    ctx.Fail("mode",
                             "If or IfNot for a Bool or Trigger; Greater, Less, Equals or NotEqual for a Float");
            }
        }
    }
    DeriveChannels();
    DeriveTransitionOrder();
}

// If state 0 animates Hip r and Arm r, and state 1 Hip p, the channels are Hip r, Hip p, Arm r.
// State 0 then has curve channels 0, 2 and rest channel 1; state 1 has curve channel 1 and rest
// channels 0, 2.
void AnimatorController::DeriveChannels() {
    // The paths first, then each path's properties, both in the order the clips name them.
    bonePaths.clear();
    std::vector<std::vector<ClipProperty>> properties;
    for (const AnimatorState& state : states) {
        if (!state.clip) continue;
        for (const ClipCurve& curve : state.clip->curves) {
            const auto path = std::find(bonePaths.begin(), bonePaths.end(), curve.path);
            // For a new path this equals the old size, which is the index the push below fills. It
            // is taken before that push, which can invalidate the iterator.
            const size_t bone = static_cast<size_t>(path - bonePaths.begin());
            if (path == bonePaths.end()) {
                bonePaths.push_back(curve.path);
                properties.emplace_back();
            }
            if (std::find(properties[bone].begin(), properties[bone].end(), curve.property) == properties[bone].end())
                properties[bone].push_back(curve.property);
        }
    }
    channels.clear();
    for (size_t bone = 0; bone < bonePaths.size(); ++bone)
        for (const ClipProperty property : properties[bone])
            channels.push_back({bonePaths[bone], property, static_cast<int>(bone)});
    stateCurveChannels.assign(states.size(), {});
    stateRestChannels.assign(states.size(), {});
    for (size_t s = 0; s < states.size(); ++s) {
        std::vector<bool> driven(channels.size(), false);
        if (states[s].clip)
            for (const ClipCurve& curve : states[s].clip->curves) {
                // This search needs no end test: the first pass gave every path and property of
                // these same clips a channel.
                int channel = 0;
                while (channels[channel].path != curve.path || channels[channel].property != curve.property) ++channel;
                // One entry per curve, even for a repeated channel, so that entry i belongs to
                // curve i.
                stateCurveChannels[s].push_back(channel);
                driven[channel] = true;
            }
        // A state without a clip drives nothing, so it lists every channel here.
        for (size_t c = 0; c < channels.size(); ++c)
            if (!driven[c]) stateRestChannels[s].push_back(static_cast<int>(c));
    }
}

// Indices are appended in ascending order, so each list keeps the authored order. Sources Idle,
// Any, Idle give anyTransitions 1 and Idle's list 0, 2.
void AnimatorController::DeriveTransitionOrder() {
    anyTransitions.clear();
    stateTransitions.assign(states.size(), {});
    for (size_t i = 0; i < transitions.size(); ++i) {
        AnimatorTransition& t = transitions[i];
        // Cleared first because the loop only ever adds to it.
        t.usesTrigger = false;
        for (const AnimatorCondition& c : t.conditions)
            t.usesTrigger |=
                c.parameterIndex >= 0 && parameters[c.parameterIndex].kind == AnimatorParameterKind::Trigger;
        // An unresolved source is also -1 and lands here, but its load has already failed.
        if (t.fromState < 0) anyTransitions.push_back(static_cast<int>(i));
        else if (static_cast<size_t>(t.fromState) < states.size())
            stateTransitions[t.fromState].push_back(static_cast<int>(i));
    }
}

}  // namespace engine
