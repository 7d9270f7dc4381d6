/*
 * Stores the local pose of a list of bones and builds tween sequences that move those bones. Init
 * has to run while the body is in its rest pose and before RespawnPositions, which otherwise finds
 * no stored pose and returns a sequence without moves. Moving onto another skeleton needs no
 * stored pose: it pairs the bones of both lists by index.
 */
#include "horde/ZombieBones.h"

#include "engine/assets/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

ENGINE_COMPONENT(ZombieBones, engine::Component) {
    t.Field("transforms", &ZombieBones::transforms);
    t.Field("time", &ZombieBones::time);
}

namespace {
constexpr float kRespawnTime = 0.3f;
}

void ZombieBones::Init() {
    // Both lists get one entry per bone, so an index means the same bone in all three. An empty
    // slot keeps zeros, which are never applied.
    Positions.assign(transforms.size(), glm::vec3(0.f));
    Rotations.assign(transforms.size(), glm::vec3(0.f));
    for (size_t i = 0; i < transforms.size(); ++i) {
        if (engine::SceneObject* bone = transforms[i].get()) {
            Positions[i] = bone->localPosition();
            Rotations[i] = bone->localEulerAngles();
        }
    }
}

engine::Sequence ZombieBones::RespawnPositions() {
    engine::Sequence sequence = engine::Tweens::Sequence();
    for (size_t i = 0; i < transforms.size() && i < Positions.size(); ++i) {
        engine::SceneObject* bone = transforms[i].get();
        if (!bone) continue;
        // Joined tweens run side by side, so the whole body takes 0.3 s however many bones it has.
        sequence.Join(engine::DOLocalMove(*bone, Positions[i], kRespawnTime).SetEase(engine::Ease::InCubic));
        sequence.Join(engine::DOLocalRotate(*bone, Rotations[i], kRespawnTime, engine::RotateMode::Fast)
                          .SetEase(engine::Ease::InCubic));
    }
    sequence.SetTarget(object().handle());
    return sequence;
}

engine::Sequence ZombieBones::MoveBonesToBones(ZombieBones& other) {
    engine::Sequence sequence = engine::Tweens::Sequence();
    // The other list must be at least as long; bones beyond its end have nowhere to go.
    const size_t count = std::min(transforms.size(), other.transforms.size());
    for (size_t i = 0; i < count; ++i) {
        engine::SceneObject* bone = transforms[i].get();
        engine::SceneObject* onto = other.transforms[i].get();
        if (!bone || !onto) continue;
        // The landing point is read once, here; the jump does not follow the other body if it
        // moves later. The duration is the component's own time field, not kRespawnTime.
        sequence.Join(engine::DOJump(*bone, onto->position(), 1.f, 1, time).SetEase(engine::Ease::InCubic));
    }
    sequence.SetTarget(object().handle());
    return sequence;
}
