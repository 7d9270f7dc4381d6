/*
 * Copies one set of health-bar references into another and registers the fields that the bar and
 * its parts share. After the copy the bar works through its own fields, wherever the images were
 * authored.
 */
#include "ui/UIHpBarImages.h"

#include "animation/DOScaleAnim.h"
#include "animation/DOYLevitationLocal.h"
#include "engine/assets/Reflect.h"
#include "engine/ui/Image.h"

// Overwrites each reference, even with an empty one.
void UIHpBarImages::TakeImagesOf(const UIHpBarImages& other) {
    background = other.background;
    filled = other.filled;
    DeadIcon = other.DeadIcon;
    DeadIconMax = other.DeadIconMax;
    anim = other.anim;
    animLev = other.animLev;
}

ENGINE_ABSTRACT_COMPONENT(UIHpBarImages, engine::Component) {
    t.Field("background", &UIHpBarImages::background);
    t.Field("filled", &UIHpBarImages::filled);
    t.Field("DeadIcon", &UIHpBarImages::DeadIcon);
    t.Field("DeadIconMax", &UIHpBarImages::DeadIconMax);
    t.Field("anim", &UIHpBarImages::anim);
    t.Field("animLev", &UIHpBarImages::animLev);
}
