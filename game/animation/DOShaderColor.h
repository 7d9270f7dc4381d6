#pragma once
#include <string>

#include "animation/MaterialColorAnimation.h"

// Tweens the colour property ShaderPropertyName of its renderer's material.
class DOShaderColor : public MaterialColorAnimation {
public:
    std::string ShaderPropertyName;

protected:
    engine::Tween BuildTween(engine::Color from, engine::Color to) override;
};
