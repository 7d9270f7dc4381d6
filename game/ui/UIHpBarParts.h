#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}  // namespace engine
class DOScaleAnim;
class DOYLevitationLocal;

// The images of a health bar, named by the template that builds them onto the bar's object when
// it first shows (UIHpBar::parts), which takes them from here.
class UIHpBarParts : public engine::Component {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> filled;
    engine::Ref<engine::Image> DeadIcon;
    engine::Ref<engine::Image> DeadIconMax;
    engine::Ref<DOScaleAnim> anim;
    engine::Ref<DOYLevitationLocal> animLev;
};
