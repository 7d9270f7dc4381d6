#include "game/animation/DOMaterialColor.h"

#include "engine/assets/Reflect.h"
#include "game/animation/DOAnimationsHandler.h"

engine::Tween DOMaterialColor::BuildTween(engine::Color from, engine::Color to) {
    return DOAnimationsHandler::DOMaterialColor(materials, from, to, time);
}

ENGINE_COMPONENT(DOMaterialColor, MaterialColorAnimation) {}
