#pragma once
#include "ui/UIHpBarImages.h"

// The images of a health bar, named by the template that builds them onto the bar's object when
// it first shows (UIHpBar::parts), which takes them from here.
class UIHpBarParts : public UIHpBarImages {};
