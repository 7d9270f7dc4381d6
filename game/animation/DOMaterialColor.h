#pragma once
#include "animation/MaterialColorAnimation.h"

// Tweens the main colour of its renderer's material from StartValue to EndValue.
class DOMaterialColor : public MaterialColorAnimation {
protected:
    engine::Tween BuildTween(engine::Color from, engine::Color to) override;
};
