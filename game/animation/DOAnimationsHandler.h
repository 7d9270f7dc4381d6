#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "animation/TweenEase.h"
#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Graphic;
class Image;
class MeshRenderer;
class Outline;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

// The recurring motions as ready tween sequences, and the registry of the sequences that
// animation records have started. Every builder's sequence starts by itself unless the caller
// pauses it or nests it in another sequence. Eases may be a named ease or an authored curve.
class DOAnimationsHandler {
public:
    static std::vector<engine::Sequence> SequenceList;

    static void AddToList(engine::Sequence seq);
    // Drops every sequence that is no longer alive.
    static void RecalculateList();

    static engine::Sequence DOWait(float time);
    static engine::Sequence RepeatLocalMove(engine::SceneObject& target, int count, glm::vec3 delta, float timePer,
                                            TweenEase ease);
    static engine::Sequence DOYLevitationLocal(engine::SceneObject& target, float deltaMove, float time,
                                               TweenEase ease);
    static engine::Sequence DOArcMove(engine::SceneObject& target, glm::vec3 endPos, float timeX, float timeY,
                                      float timeZ, TweenEase ease);
    static engine::Sequence DOSpawnScale(engine::SceneObject& target, glm::vec3 start, glm::vec3 end, float time,
                                         TweenEase ease);
    // Colour tweens over the renderers' own material instances (one per renderer).
    static engine::Tween DOShaderColor(const std::vector<engine::Ref<engine::MeshRenderer>>& materials,
                                       const std::string& colorName, engine::Color startValue, engine::Color endValue,
                                       float time);
    static engine::Tween DOMaterialColor(const std::vector<engine::Ref<engine::MeshRenderer>>& materials,
                                         engine::Color startValue, engine::Color endValue, float time);
    static engine::Sequence DORotate(engine::SceneObject& target, glm::vec3 rotation, float time, TweenEase ease);
    static engine::Sequence DOJumpScales(engine::SceneObject& target, int count, glm::vec3 defaultScale, float multiply,
                                         float timePer);
    static engine::Sequence DOJumpScale(engine::RectTransform& transform, int count, glm::vec3 defaultScale,
                                        float multiply, float timePer);
    static engine::Sequence DOMoveObjectToObject(engine::SceneObject& target, engine::SceneObject& to, float time,
                                                 TweenEase ease);
    static engine::Sequence DoJumpRotate(engine::SceneObject& target, glm::vec3 targetRot, float time, TweenEase ease);
    static engine::Sequence DOFade(engine::Text& target, float endPos, float time);
    static engine::Sequence DOFade(engine::Outline& target, float endPos, float time);
    static engine::Sequence DOFade(engine::Image& target, float endPos, float time);
    static engine::Sequence DOFade(const std::vector<engine::Outline*>& targets, float endPos, float time);
    static engine::Sequence DOFade(const std::vector<engine::Image*>& targets, float endPos, float time);
    static engine::Sequence DOFade(const std::vector<engine::Text*>& targets, float endPos, float time);
};
