/*
 * Supplies the main-colour tween for the renderers that the base class collected in materials.
 */
#include "animation/DOMaterialColor.h"

#include "animation/DOAnimationsHandler.h"
#include "engine/assets/Reflect.h"

engine::Tween DOMaterialColor::BuildTween(engine::Color from, engine::Color to) {
    return DOAnimationsHandler::DOMaterialColor(materials, from, to, time);
}

ENGINE_COMPONENT(DOMaterialColor, MaterialColorAnimation) {}
