#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}  // namespace engine
class DOScaleAnim;
class DOYLevitationLocal;

// The images of a health bar and the respawn icon's two animations: authored on the bar itself
// (UIHpBar) or on the parts template built onto it when it first shows (UIHpBarParts).
class UIHpBarImages : public engine::Component {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> filled;
    engine::Ref<engine::Image> DeadIcon;
    engine::Ref<engine::Image> DeadIconMax;
    engine::Ref<DOScaleAnim> anim;
    engine::Ref<DOYLevitationLocal> animLev;

protected:
    void TakeImagesOf(const UIHpBarImages& other);
};
