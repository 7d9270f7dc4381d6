#pragma once
#include "engine/scene/Component.h"

// The start-up component: fixes the frame rate at 60 and the vertical-sync setting at -1 (the
// platform's default: the frame rate alone paces frames) when it is created.
class MainCore : public engine::Component {
protected:
    void Awake() override;
};
