#pragma once
#include "ui/UIScreen.h"

// The in-level screen; its object carries the heads-up widgets.
class UIGameScreen : public UIScreen {};
