/*
 * Fades sets of labels, images and outlines to one alpha in a single sequence. The target lists
 * are refreshed from the children when asked, stripped of dead references and passed to the shared
 * fade builders.
 */
#include "animation/DOUIFadeAll.h"

#include "animation/DOAnimationsHandler.h"
#include "engine/assets/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"

namespace {
template <class T>
std::vector<T*> Live(const std::vector<engine::Ref<T>>& refs) {
    std::vector<T*> out;
    for (const auto& r : refs)
        if (T* t = r.get()) out.push_back(t);
    return out;
}
template <class T>
std::vector<engine::Ref<T>> Below(const engine::SceneObject& o) {
    std::vector<engine::Ref<T>> out;
    for (T* t : o.GetComponentsInChildren<T>()) out.emplace_back(t);
    return out;
}
}  // namespace

engine::Sequence DOUIFadeAll::PlayAnim() {
    PlayAnim(EndValue, Time);
    OnStart(true);
    return DOAnim;
}

engine::Sequence DOUIFadeAll::PlayAnim(float fadeValue, float time) {
    // Gathering on each play picks up children added since the last one and replaces the authored
    // lists. Outlines are not gathered; they come only from their own list.
    if (GetAllChildren) {
        Texts = Below<engine::Text>(object());
        Images = Below<engine::Image>(object());
    }
    DOAnim.Kill();
    // All three groups start at 0, but the outline builder chains its fades: with Time 0.5 and
    // three outlines, images and labels finish at 0.5 and the outlines at 1.5.
    DOAnim = engine::Tweens::Sequence()
                 .Append(DOAnimationsHandler::DOFade(Live(Images), fadeValue, time))
                 .Join(DOAnimationsHandler::DOFade(Live(Texts), fadeValue, time))
                 .Join(DOAnimationsHandler::DOFade(Live(outlines), fadeValue, time));
    return DOAnim;
}

ENGINE_COMPONENT(DOUIFadeAll, DOAnimation) {
    t.Field("GetAllChildren", &DOUIFadeAll::GetAllChildren);
    t.Field("Texts", &DOUIFadeAll::Texts);
    t.Field("Images", &DOUIFadeAll::Images);
    t.Field("outlines", &DOUIFadeAll::outlines);
    t.Field("EndValue", &DOUIFadeAll::EndValue);
    t.Field("Time", &DOUIFadeAll::Time);
}
