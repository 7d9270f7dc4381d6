/*
 * Fills in a card's value label by scaling the boost and putting the number into the authored
 * format; the rest of the file lists the card's fields for reflection.
 */
#include "ui/UICardInformationContainer.h"

#include <cmath>
#include <cstdio>

#include "animation/DOClickHandlerAnimation.h"
#include "animation/DOMultiplyScale.h"
#include "animation/DOScaleAnim.h"
#include "engine/assets/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void UICardInformationContainer::ShowValue(float boost) {
    if (engine::Text* label = Value.get()) label->text = FormatValue(ValueFormat, boost * ValueScale);
}

std::string UICardInformationContainer::FormatValue(const std::string& format, float amount) {
    // Rounding to whole hundredths first lets the next test ignore tiny float errors: 2.5 becomes
    // 250, leaves 50 over a multiple of 100 and so prints with decimals.
    const float hundredths = std::round(amount * 100.f);
    char digits[32];
    if (std::fmod(hundredths, 100.f) == 0.f) std::snprintf(digits, sizeof digits, "%.0f", hundredths / 100.f);
    else std::snprintf(digits, sizeof digits, "%.2f", hundredths / 100.f);
    std::string number = digits;
    // Cuts trailing zeros, so "2.50" becomes "2.5". The test for a point protects whole numbers:
    // without it "10" would shrink to "1".
    if (number.find('.') != std::string::npos) number.erase(number.find_last_not_of('0') + 1);
    std::string out = format;
    // Replaces the first placeholder only; a format without one is returned unchanged.
    if (const size_t at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, number);
    return out;
}

ENGINE_COMPONENT(UICardInformationContainer, engine::Component) {
    t.Field("LevelText", &UICardInformationContainer::LevelText);
    t.Field("Level", &UICardInformationContainer::Level);
    t.Field("Value", &UICardInformationContainer::Value);
    t.Field("ValueFormat", &UICardInformationContainer::ValueFormat);
    t.Field("ValueScale", &UICardInformationContainer::ValueScale);
    t.Field("SpawnAnim", &UICardInformationContainer::SpawnAnim);
    t.Field("DisableAnim", &UICardInformationContainer::DisableAnim);
    t.Field("DOMultiplyScale", &UICardInformationContainer::DOMultiplyScale);
    t.Field("Button", &UICardInformationContainer::Button);
    t.Field("dOClickHandlerAnimation", &UICardInformationContainer::dOClickHandlerAnimation);
}
