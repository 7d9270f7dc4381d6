/*
 * Supplies a tween of the named shader colour for the renderers that the base class collected in
 * materials.
 */
#include "animation/DOShaderColor.h"

#include "animation/DOAnimationsHandler.h"
#include "engine/assets/Reflect.h"

engine::Tween DOShaderColor::BuildTween(engine::Color from, engine::Color to) {
    return DOAnimationsHandler::DOShaderColor(materials, ShaderPropertyName, from, to, time);
}

ENGINE_COMPONENT(DOShaderColor, MaterialColorAnimation) {
    t.Field("ShaderPropertyName", &DOShaderColor::ShaderPropertyName);
}
