#include "game/animation/DOShaderColor.h"

#include "engine/assets/Reflect.h"
#include "game/animation/DOAnimationsHandler.h"

engine::Tween DOShaderColor::BuildTween(engine::Color from, engine::Color to) {
    return DOAnimationsHandler::DOShaderColor(materials, ShaderPropertyName, from, to, time);
}

ENGINE_COMPONENT(DOShaderColor, MaterialColorAnimation) { t.Field("ShaderPropertyName", &DOShaderColor::ShaderPropertyName); }
