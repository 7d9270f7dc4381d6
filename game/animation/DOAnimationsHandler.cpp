/*
 * Builds stock motions (moves, scales, turns, colour changes and fades) out of engine tweens and
 * hands each back for the caller to keep, nest or kill. The builders store nothing between calls.
 * Several read their starting point, such as an origin or an alpha, at the moment of the call, so
 * build a motion when it should begin rather than ahead of time. Separately, a static list holds
 * the sequences passed to AddToList and is pruned on each add.
 */
#include "animation/DOAnimationsHandler.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

std::vector<engine::Sequence> DOAnimationsHandler::SequenceList;

namespace {

// An alpha tween of a colour held by a scene thing; dies with it.
template <class T>
engine::Tween FadeColor(T& owner, engine::Color T::*color, float endAlpha, float time) {
    // The setter holds a weak reference and looks the owner up on each update, so an owner
    // destroyed in mid-fade is skipped instead of written to. The starting alpha is read here,
    // when the tween is built.
    engine::Ref<T> ref(&owner);
    return engine::Tweens::To(
               [ref, color](float a) {
                   if (T* o = ref.get()) (o->*color).a = a;
               },
               (owner.*color).a, endAlpha, time)
        .SetTarget(owner.handle());
}

engine::Sequence Wrap(engine::Tween tween) { return engine::Tweens::Sequence().Append(tween); }

// The renderer list is captured by value, so the tween doesn't depend on the caller's vector.
// Renderers that have died are passed over while the rest keep changing colour.
engine::Tween ColorTween(const std::vector<engine::Ref<engine::MeshRenderer>>& renderers, int property,
                         engine::Color start, engine::Color end, float time) {
    return engine::Tweens::To(
        [renderers, property](engine::Color c) {
            for (const auto& r : renderers)
                if (engine::MeshRenderer* renderer = r.get()) renderer->material().SetColor(property, c);
        },
        start, end, time);
}

}  // namespace

// Pruning after the push keeps the list from growing with finished sequences; one that is already
// dead when added is dropped at once.
void DOAnimationsHandler::AddToList(engine::Sequence seq) {
    SequenceList.push_back(seq);
    RecalculateList();
}

void DOAnimationsHandler::RecalculateList() {
    std::erase_if(SequenceList, [](const engine::Sequence& s) { return !s.IsActive(); });
}

// The setter does nothing: the tween exists only to take up time seconds, as a gap in a larger
// sequence.
engine::Sequence DOAnimationsHandler::DOWait(float time) {
    return Wrap(engine::Tweens::To([](float) {}, 0.f, 1.f, time));
}

// Each round trip is inserted at its own start time and split into equal halves. With count 2 and
// timePer 1, the trips start at 0 and 1 and turn round at 0.5 and 1.5. The ease shapes each half
// separately, and a count of 0 gives an empty sequence.
engine::Sequence DOAnimationsHandler::RepeatLocalMove(engine::SceneObject& target, int count, glm::vec3 delta,
                                                      float timePer, TweenEase ease) {
    engine::Sequence seq = engine::Tweens::Sequence();
    // Read once, so every trip aims at the same two points and no drift builds up between repeats.
    const glm::vec3 origin = target.localPosition();
    for (int i = 0; i < count; ++i) {
        engine::Tween there = engine::DOLocalMove(target, origin + delta, timePer / 2.f);
        engine::Tween back = engine::DOLocalMove(target, origin, timePer / 2.f);
        seq.Insert(float(i) * timePer,
                   engine::Tweens::Sequence().Append(ease.ApplyTo(there)).Append(ease.ApplyTo(back)));
    }
    return seq;
}

// One round trip looped without end, so it runs until killed. A deltaMove of 0.5 over 1.5 seconds
// rises for 0.75 and sinks for 0.75.
engine::Sequence DOAnimationsHandler::DOYLevitationLocal(engine::SceneObject& target, float deltaMove, float time,
                                                         TweenEase ease) {
    return engine::Tweens::Sequence()
        .Append(RepeatLocalMove(target, 1, {0.f, deltaMove, 0.f}, time, ease))
        .SetLoops(-1);
}

engine::Sequence DOAnimationsHandler::DOArcMove(engine::SceneObject& target, glm::vec3 endPos, float timeX, float timeY,
                                                float timeZ, TweenEase ease) {
    engine::Tween x = engine::DOMoveX(target, endPos.x, timeX);
    engine::Tween y = engine::DOMoveY(target, endPos.y, timeY);
    engine::Tween z = engine::DOMoveZ(target, endPos.z, timeZ);
    // Join starts y and z together with x, and unequal times bend the path: with timeX 0.5 and
    // timeY 1, x arrives halfway through and the rest of the way is along y. The sequence lasts as
    // long as the slowest axis.
    return engine::Tweens::Sequence().Append(ease.ApplyTo(x)).Join(ease.ApplyTo(y)).Join(ease.ApplyTo(z));
}

engine::Sequence DOAnimationsHandler::DOSpawnScale(engine::SceneObject& target, glm::vec3 start, glm::vec3 end,
                                                   float time, TweenEase ease) {
    target.SetLocalScale(start);  // shown at once, before the sequence's first update
    engine::Tween grow = engine::DOScale(target, end, time);
    // The zero-length scale puts the object back at start when the sequence reaches this point,
    // which matters when it is nested behind another motion that left a different scale.
    return engine::Tweens::Sequence().Append(engine::DOScale(target, start, 0.f)).Append(ease.ApplyTo(grow));
}

engine::Tween DOAnimationsHandler::DOShaderColor(const std::vector<engine::Ref<engine::MeshRenderer>>& materials,
                                                 const std::string& colorName, engine::Color startValue,
                                                 engine::Color endValue, float time) {
    // The name is resolved to an ID once here, so the updates need no string lookup.
    return ColorTween(materials, engine::Material::PropertyToID(colorName), startValue, endValue, time);
}

engine::Tween DOAnimationsHandler::DOMaterialColor(const std::vector<engine::Ref<engine::MeshRenderer>>& materials,
                                                   engine::Color startValue, engine::Color endValue, float time) {
    return ColorTween(materials, engine::Material::ColorID(), startValue, endValue, time);
}

engine::Sequence DOAnimationsHandler::DORotate(engine::SceneObject& target, glm::vec3 rotation, float time,
                                               TweenEase ease) {
    engine::Tween turn = engine::DORotate(target, rotation, time, engine::RotateMode::FastBeyond360);
    return Wrap(ease.ApplyTo(turn));
}

// Both halves aim at absolute scales, so each bump ends exactly on defaultScale. With scale 1,
// multiply 1.2, timePer 0.2 and count 2, it peaks at 0.1 and 0.3 and rests at 0.2 and 0.4.
engine::Sequence DOAnimationsHandler::DOJumpScales(engine::SceneObject& target, int count, glm::vec3 defaultScale,
                                                   float multiply, float timePer) {
    engine::Sequence seq = engine::Tweens::Sequence();
    for (int i = 0; i < count; ++i)
        seq.Insert(float(i) * timePer, engine::Tweens::Sequence()
                                           .Append(engine::DOScale(target, defaultScale * multiply, timePer / 2.f))
                                           .Append(engine::DOScale(target, defaultScale, timePer / 2.f)));
    return seq;
}

engine::Sequence DOAnimationsHandler::DOJumpScale(engine::RectTransform& transform, int, glm::vec3 defaultScale,
                                                  float multiply, float timePer) {
    return DOJumpScales(transform.object(), 1, defaultScale, multiply, timePer);
}

engine::Sequence DOAnimationsHandler::DOMoveObjectToObject(engine::SceneObject& target, engine::SceneObject& to,
                                                           float time, TweenEase ease) {
    // The destination is read once; if the other object moves later, the motion still ends at the
    // old spot.
    engine::Tween move = engine::DOMove(target, to.position(), time);
    // An authored curve is applied to the move itself, a named ease to the sequence around it.
    if (ease.curve) return Wrap(ease.ApplyTo(move));
    engine::Sequence seq = Wrap(move);
    return ease.ApplyTo(seq);
}

engine::Sequence DOAnimationsHandler::DoJumpRotate(engine::SceneObject& target, glm::vec3 targetRot, float time,
                                                   TweenEase ease) {
    engine::Tween turn = engine::DOLocalRotate(target, targetRot, time, engine::RotateMode::Fast);
    return Wrap(ease.ApplyTo(turn));
}

engine::Sequence DOAnimationsHandler::DOFade(engine::Text& target, float endPos, float time) {
    // The type is spelled out because color belongs to Graphic: deducing it from both the Text and
    // the member pointer would give two different types and fail to compile.
    return Wrap(FadeColor<engine::Graphic>(target, &engine::Graphic::color, endPos, time));
}

engine::Sequence DOAnimationsHandler::DOFade(engine::Image& target, float endPos, float time) {
    return Wrap(FadeColor<engine::Graphic>(target, &engine::Graphic::color, endPos, time));
}

engine::Sequence DOAnimationsHandler::DOFade(engine::Outline& target, float endPos, float time) {
    return Wrap(FadeColor(target, &engine::Outline::effectColor, endPos, time));
}

// Append chains the outlines, so they fade one after another: three at 0.5 seconds each take 1.5.
// Null entries are skipped and take no time.
engine::Sequence DOAnimationsHandler::DOFade(const std::vector<engine::Outline*>& targets, float endPos, float time) {
    engine::Sequence seq = engine::Tweens::Sequence();
    for (engine::Outline* o : targets)
        if (o) seq.Append(FadeColor(*o, &engine::Outline::effectColor, endPos, time));
    return seq;
}

namespace {
template <class G>
engine::Sequence FadeTogether(const std::vector<G*>& targets, float endPos, float time) {
    // Unlike the outline list, these are joined, so all fades start together and the whole lasts
    // time however many targets there are. An empty list gives an empty sequence.
    engine::Sequence seq = engine::Tweens::Sequence();
    for (G* g : targets)
        if (g) seq.Join(FadeColor<engine::Graphic>(*g, &engine::Graphic::color, endPos, time));
    return seq;
}
}  // namespace

engine::Sequence DOAnimationsHandler::DOFade(const std::vector<engine::Image*>& targets, float endPos, float time) {
    return FadeTogether(targets, endPos, time);
}

engine::Sequence DOAnimationsHandler::DOFade(const std::vector<engine::Text*>& targets, float endPos, float time) {
    return FadeTogether(targets, endPos, time);
}
