/*
 * Writes the given text to the level label, or does nothing without a label.
 */
#include "ui/UILevelBar.h"

#include "engine/assets/Reflect.h"
#include "engine/ui/Text.h"

void UILevelBar::UpdateLevelText(const std::string& text) {
    if (engine::Text* label = levelText.get()) label->text = text;
}

ENGINE_COMPONENT(UILevelBar, engine::Component) { t.Field("levelText", &UILevelBar::levelText); }
