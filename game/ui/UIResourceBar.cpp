/*
 * Writes a number as decimal text, or a ready string, to the amount label. Both ways end in
 * UpdateText, which does nothing when no label is set.
 */
#include "ui/UIResourceBar.h"

#include "engine/assets/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UIResourceBar::UpdateAmount(int amount) { UpdateText(std::to_string(amount)); }

void UIResourceBar::UpdateText(const std::string& text) {
    if (engine::Text* label = _amountText.get()) label->text = text;
}

ENGINE_COMPONENT(UIResourceBar, engine::Component) {
    t.Field("_iconImage", &UIResourceBar::_iconImage);
    t.Field("_amountText", &UIResourceBar::_amountText);
}
