#pragma once
#include <vector>

#include "animation/DOAnimation.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Outline;
class Text;
}  // namespace engine

// Fades the labels, images and outlines of a piece of UI together.
class DOUIFadeAll : public DOAnimation {
public:
    bool GetAllChildren = true;
    std::vector<engine::Ref<engine::Text>> Texts;
    std::vector<engine::Ref<engine::Image>> Images;
    std::vector<engine::Ref<engine::Outline>> outlines;
    float EndValue = 0.f;
    float Time = 0.5f;

    engine::Sequence PlayAnim() override;
    engine::Sequence PlayAnim(float fadeValue, float time);
};
