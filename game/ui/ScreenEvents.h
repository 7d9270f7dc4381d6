#pragma once
#include "engine/scene/Component.h"

// Writes {"kind":"screen","name":<object name>,"active":…} for a screen's (de)activation.
void LogScreenActivation(const engine::Component& screen, bool active);
