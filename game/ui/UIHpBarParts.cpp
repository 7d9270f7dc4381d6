#include "ui/UIHpBarParts.h"

#include "animation/DOScaleAnim.h"
#include "animation/DOYLevitationLocal.h"
#include "engine/assets/Reflect.h"
#include "engine/ui/Image.h"

ENGINE_COMPONENT(UIHpBarParts, engine::Component) {
    t.Field("background", &UIHpBarParts::background);
    t.Field("filled", &UIHpBarParts::filled);
    t.Field("DeadIcon", &UIHpBarParts::DeadIcon);
    t.Field("DeadIconMax", &UIHpBarParts::DeadIconMax);
    t.Field("anim", &UIHpBarParts::anim);
    t.Field("animLev", &UIHpBarParts::animLev);
}
